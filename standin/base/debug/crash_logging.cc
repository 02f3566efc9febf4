/*
 * Holds a process-wide table of short texts by name. Setting, clearing and reading go through the
 * one object that Get() returns and hold its mutex throughout, so callers get copies and no
 * reference into the table escapes.
 */
#include "base/debug/crash_logging.h"

#include <map>
#include <mutex>

#include "base/no_destructor.h"

namespace base::debug {
namespace {

struct Keys {
  std::mutex lock;
  // The transparent comparator lets find() take a string_view without building a std::string
  // first.
  std::map<std::string, std::string, std::less<>> values;
};

Keys& Get() {
  // Built on first use and not destroyed at exit, so code that runs late in shutdown can still use
  // the keys.
  static NoDestructor<Keys> keys;
  return *keys;
}

}  // namespace

void SetCrashKeyString(std::string_view name, std::string_view value) {
  Keys& keys = Get();
  std::lock_guard guard(keys.lock);
  keys.values[std::string(name)] = std::string(value);
}

void ClearCrashKeyString(std::string_view name) {
  Keys& keys = Get();
  std::lock_guard guard(keys.lock);
  auto it = keys.values.find(name);
  if (it != keys.values.end()) {
    keys.values.erase(it);
  }
}

std::map<std::string, std::string> GetCrashKeysSnapshot() {
  Keys& keys = Get();
  std::lock_guard guard(keys.lock);
  // Copied by iterator range because the two map types differ in their comparator.
  return std::map<std::string, std::string>(keys.values.begin(),
                                            keys.values.end());
}

std::optional<std::string> GetCrashKeyValueForTesting(std::string_view name) {
  Keys& keys = Get();
  std::lock_guard guard(keys.lock);
  auto it = keys.values.find(name);
  return it == keys.values.end() ? std::nullopt
                                 : std::optional<std::string>(it->second);
}

void ClearCrashKeysForTesting() {
  Keys& keys = Get();
  std::lock_guard guard(keys.lock);
  keys.values.clear();
}

}  // namespace base::debug
