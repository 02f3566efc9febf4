/*
 * Turns typed defaults into base::Value and hands them to RegisterPreference(), which does the
 * checking and storing. The kind of value built here becomes the key's type, and any later
 * SetDefaultPrefValue() must match it.
 */
#include "components/prefs/pref_registry_simple.h"

#include <utility>

#include "components/prefs/internal/value_conversions.h"

PrefRegistrySimple::PrefRegistrySimple() = default;
PrefRegistrySimple::~PrefRegistrySimple() = default;

void PrefRegistrySimple::RegisterBooleanPref(std::string_view path,
                                             bool default_value,
                                             uint32_t flags) {
  RegisterPreference(path, base::Value(default_value), flags);
}

void PrefRegistrySimple::RegisterIntegerPref(std::string_view path,
                                             int default_value,
                                             uint32_t flags) {
  RegisterPreference(path, base::Value(default_value), flags);
}

void PrefRegistrySimple::RegisterDoublePref(std::string_view path,
                                            double default_value,
                                            uint32_t flags) {
  // The value is built from a double, so a default of 1.0 makes a double key, and base::Value(1),
  // an integer, would be refused as its new default.
  RegisterPreference(path, base::Value(default_value), flags);
}

void PrefRegistrySimple::RegisterStringPref(std::string_view path,
                                            std::string_view default_value,
                                            uint32_t flags) {
  RegisterPreference(path, base::Value(default_value), flags);
}

void PrefRegistrySimple::RegisterListPref(std::string_view path,
                                          uint32_t flags) {
  // An empty list still has the list type, unlike a default-constructed base::Value, whose NONE
  // type RegisterPreference() rejects.
  RegisterPreference(path, base::Value(base::Value::List()), flags);
}

void PrefRegistrySimple::RegisterListPref(std::string_view path,
                                          base::Value::List default_value,
                                          uint32_t flags) {
  // Moved because base::Value::List cannot be copied implicitly; the caller gives up its list.
  RegisterPreference(path, base::Value(std::move(default_value)), flags);
}

void PrefRegistrySimple::RegisterDictionaryPref(std::string_view path,
                                                uint32_t flags) {
  RegisterPreference(path, base::Value(base::Value::Dict()), flags);
}

void PrefRegistrySimple::RegisterDictionaryPref(std::string_view path,
                                                base::Value::Dict default_value,
                                                uint32_t flags) {
  RegisterPreference(path, base::Value(std::move(default_value)), flags);
}

void PrefRegistrySimple::RegisterUint64Pref(std::string_view path,
                                            uint64_t default_value,
                                            uint32_t flags) {
  // base::Value has no 64-bit integer, and a double is exact only up to 2^53: 9007199254740993
  // would turn into 9007199254740992. As text every digit is kept, but the key's type is then
  // string, so a replacement default must be text too.
  RegisterPreference(path, prefs::internal::Uint64ToValue(default_value),
                     flags);
}

void PrefRegistrySimple::RegisterTimePref(std::string_view path,
                                          base::Time default_value,
                                          uint32_t flags) {
  // Also a string key: the null base::Time() is zero microseconds and is stored as "0".
  RegisterPreference(path, prefs::internal::TimeToValue(default_value), flags);
}
