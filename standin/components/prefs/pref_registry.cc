/*
 * Stores each declared key twice: in a sorted map that holds its default and flags, and in a list
 * that keeps registration order. RegisterPreference() is the only place that adds to either, so
 * the two hold the same keys.
 */
#include "components/prefs/pref_registry.h"

#include <utility>

#include "base/check.h"

PrefRegistry::PrefRegistry() = default;
PrefRegistry::~PrefRegistry() = default;

const base::Value* PrefRegistry::GetDefaultValue(std::string_view path) const {
  auto it = entries_.find(path);
  return it == entries_.end() ? nullptr : &it->second.default_value;
}

bool PrefRegistry::IsRegistered(std::string_view path) const {
  return entries_.find(path) != entries_.end();
}

uint32_t PrefRegistry::GetRegistrationFlags(std::string_view path) const {
  auto it = entries_.find(path);
  CHECK(it != entries_.end()) << "Unregistered pref: " << path;
  return it->second.flags;
}

void PrefRegistry::SetDefaultPrefValue(std::string_view path,
                                       base::Value value) {
  auto it = entries_.find(path);
  CHECK(it != entries_.end())
      << "Setting the default of an unregistered pref: " << path;
  // The default's type defines the key's type, so a boolean key accepts true or false here but not
  // the integer 1.
  CHECK(it->second.default_value.type() == value.type())
      << "Wrong type for the new default of " << path << ": "
      << base::Value::GetTypeName(value.type()) << " instead of "
      << base::Value::GetTypeName(it->second.default_value.type());
  it->second.default_value = std::move(value);
}

void PrefRegistry::RegisterPreference(std::string_view path,
                                      base::Value default_value,
                                      uint32_t flags) {
  // A NONE default would leave the key without a type for later overrides to be checked against.
  CHECK(default_value.type() != base::Value::Type::NONE)
      << "A pref needs a typed default: " << path;
  // try_emplace leaves an existing entry untouched and reports it through inserted, which makes a
  // duplicate detectable.
  auto [it, inserted] = entries_.try_emplace(
      std::string(path), Entry{std::move(default_value), flags});
  CHECK(inserted) << "Trying to register a previously registered pref: "
                  << path;
  order_.push_back(it->first);
}

void PrefRegistry::CopyRegistrationsFrom(const PrefRegistry& other) {
  for (const std::string& path : other.order_) {
    // The lookup cannot miss, because every path in order_ was put into entries_ first.
    const Entry& entry = other.entries_.find(path)->second;
    RegisterPreference(path, entry.default_value.Clone(), entry.flags);
  }
}
