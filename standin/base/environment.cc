/*
 * Reads and changes the process environment through the C library. Reading tries the exact name
 * and then one other letter case, while setting and unsetting use the exact name alone.
 */
#include "base/environment.h"

#include <stdlib.h>

#include "base/strings/string_util.h"

namespace base {
namespace {

std::optional<std::string> GetVarExact(const std::string& name) {
  const char* value = getenv(name.c_str());
  if (!value) {
    return std::nullopt;
  }
  // Copied at once, because a later change to the environment may invalidate getenv's pointer.
  return std::string(value);
}

class EnvironmentImpl : public Environment {
 public:
  std::optional<std::string> GetVar(std::string_view name) override {
    std::string exact(name);
    // Tests whether the variable is set, not its text, so an empty value ends the search.
    if (std::optional<std::string> value = GetVarExact(exact)) {
      return value;
    }
    std::string lower = ToLowerASCII(name);
    // "path" falls back to "PATH", but "Path" falls back to "path" and "PATH" is not tried.
    std::string other = lower == exact ? ToUpperASCII(name) : lower;
    if (other == exact) {
      return std::nullopt;
    }
    return GetVarExact(other);
  }

  bool SetVar(std::string_view name, const std::string& value) override {
    return setenv(std::string(name).c_str(), value.c_str(), 1) == 0;
  }

  bool UnSetVar(std::string_view name) override {
    return unsetenv(std::string(name).c_str()) == 0;
  }
};

}  // namespace

// static
std::unique_ptr<Environment> Environment::Create() {
  return std::make_unique<EnvironmentImpl>();
}

}  // namespace base
