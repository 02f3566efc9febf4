// The browser's policy handlers, in the order they were added; applying the
// list runs every handler whose check passes.
//
//   ConfigurationPolicyHandlerList list;
//   list.AddHandler(std::make_unique<SimplePolicyHandler>(...));
//   list.ApplyPolicySettings(policies, &prefs, &errors);
//
// One sequence.

#ifndef COMPONENTS_POLICY_CORE_BROWSER_CONFIGURATION_POLICY_HANDLER_LIST_H_
#define COMPONENTS_POLICY_CORE_BROWSER_CONFIGURATION_POLICY_HANDLER_LIST_H_

#include <memory>
#include <vector>

#include "components/policy/core/browser/configuration_policy_handler.h"

class PrefValueMap;

namespace policy {

class PolicyErrorMap;
class PolicyMap;

class ConfigurationPolicyHandlerList {
 public:
  ConfigurationPolicyHandlerList();
  ConfigurationPolicyHandlerList(const ConfigurationPolicyHandlerList&) =
      delete;
  ConfigurationPolicyHandlerList& operator=(
      const ConfigurationPolicyHandlerList&) = delete;
  ~ConfigurationPolicyHandlerList();

  void AddHandler(std::unique_ptr<ConfigurationPolicyHandler> handler);
  // `errors` may be null.
  void ApplyPolicySettings(const PolicyMap& policies,
                           PrefValueMap* prefs,
                           PolicyErrorMap* errors) const;
  size_t size() const { return handlers_.size(); }
  const ConfigurationPolicyHandler* handler(size_t i) const {
    return handlers_[i].get();
  }

 private:
  std::vector<std::unique_ptr<ConfigurationPolicyHandler>> handlers_;
};

}  // namespace policy

#endif  // COMPONENTS_POLICY_CORE_BROWSER_CONFIGURATION_POLICY_HANDLER_LIST_H_
