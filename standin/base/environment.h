// The process environment.
//
//   std::unique_ptr<base::Environment> env = base::Environment::Create();
//   std::optional<std::string> value = env->GetVar("TESSAL_GPU_PERSISTENT_CACHE");
//
// GetVar also finds a variable under its name spelled entirely in lower
// case, and an all-lower-case name under its upper-case spelling, as the
// platform's accessor does.
// Threading: any thread; the environment must not change concurrently.

#ifndef BASE_ENVIRONMENT_H_
#define BASE_ENVIRONMENT_H_

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace base {

class Environment {
 public:
  virtual ~Environment() = default;

  static std::unique_ptr<Environment> Create();

  // The value (possibly empty) when the variable is set.
  virtual std::optional<std::string> GetVar(std::string_view name) = 0;
  bool HasVar(std::string_view name) { return GetVar(name).has_value(); }
  virtual bool SetVar(std::string_view name, const std::string& value) = 0;
  virtual bool UnSetVar(std::string_view name) = 0;
};

}  // namespace base

#endif  // BASE_ENVIRONMENT_H_
