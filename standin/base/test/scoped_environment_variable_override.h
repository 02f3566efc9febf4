// Sets (or, with no value, removes) one environment variable for the life
// of the object, then restores what was there.
//
//   base::ScopedEnvironmentVariableOverride dump("TESSAL_MTL_DUMP", "1");
//
// Threading: while no other thread reads the environment.

#ifndef BASE_TEST_SCOPED_ENVIRONMENT_VARIABLE_OVERRIDE_H_
#define BASE_TEST_SCOPED_ENVIRONMENT_VARIABLE_OVERRIDE_H_

#include <optional>
#include <string>

namespace base {

class ScopedEnvironmentVariableOverride {
 public:
  ScopedEnvironmentVariableOverride(std::string name,
                                    std::optional<std::string> value);
  ScopedEnvironmentVariableOverride(const ScopedEnvironmentVariableOverride&) =
      delete;
  ScopedEnvironmentVariableOverride& operator=(
      const ScopedEnvironmentVariableOverride&) = delete;
  ~ScopedEnvironmentVariableOverride();

 private:
  const std::string name_;
  std::optional<std::string> previous_;
};

}  // namespace base

#endif  // BASE_TEST_SCOPED_ENVIRONMENT_VARIABLE_OVERRIDE_H_
