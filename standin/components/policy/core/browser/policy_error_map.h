// Errors found while checking policies, by policy name, for the policy
// page.
//
// One sequence.

#ifndef COMPONENTS_POLICY_CORE_BROWSER_POLICY_ERROR_MAP_H_
#define COMPONENTS_POLICY_CORE_BROWSER_POLICY_ERROR_MAP_H_

#include <map>
#include <string>
#include <string_view>

namespace policy {

class PolicyErrorMap {
 public:
  void AddError(std::string_view policy, std::string_view message) {
    errors_.emplace(std::string(policy), std::string(message));
  }
  bool HasError(std::string_view policy) const {
    return errors_.find(std::string(policy)) != errors_.end();
  }
  size_t size() const { return errors_.size(); }

 private:
  std::multimap<std::string, std::string> errors_;
};

}  // namespace policy

#endif  // COMPONENTS_POLICY_CORE_BROWSER_POLICY_ERROR_MAP_H_
