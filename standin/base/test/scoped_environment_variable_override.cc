/*
 * Swaps one environment variable in the constructor and puts the old state back in the destructor.
 * An empty previous_ means the variable was unset, which differs from being set to an empty
 * string.
 */
#include "base/test/scoped_environment_variable_override.h"

#include <stdlib.h>

namespace base {

ScopedEnvironmentVariableOverride::ScopedEnvironmentVariableOverride(
    std::string name,
    std::optional<std::string> value)
    : name_(std::move(name)) {
  if (const char* previous = getenv(name_.c_str())) {
    previous_ = previous;
  }
  if (value) {
    setenv(name_.c_str(), value->c_str(), 1);
  } else {
    unsetenv(name_.c_str());
  }
}

ScopedEnvironmentVariableOverride::~ScopedEnvironmentVariableOverride() {
  if (previous_) {
    setenv(name_.c_str(), previous_->c_str(), 1);
  } else {
    unsetenv(name_.c_str());
  }
}

}  // namespace base
