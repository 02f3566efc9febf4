// The browser's policies and the handlers that turn them into managed
// preference values: the platform's handlers, then those the embedder adds
// through its hook. Each profile's preferences get the result as their
// managed layer when the profile loads.
//
//   connector->SetPolicies(std::move(policies));  // the loader, or a test
//   std::unique_ptr<PrefStore> managed = connector->CreateManagedPrefStore();
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_POLICY_CHROME_BROWSER_POLICY_CONNECTOR_H_
#define STANDIN_CHROME_BROWSER_POLICY_CHROME_BROWSER_POLICY_CONNECTOR_H_

#include <memory>

#include "components/policy/core/common/policy_map.h"

class PrefStore;

namespace policy {

namespace key {
// Boolean; true disables sync ("sync.managed").
inline constexpr char kSyncDisabled[] = "SyncDisabled";
}  // namespace key

class ConfigurationPolicyHandlerList;

// Adds the embedder's handlers after the platform's; null removes.
using PolicyHandlersHook = void (*)(ConfigurationPolicyHandlerList* list);
void SetPolicyHandlersHook(PolicyHandlersHook hook);

// Every handler, the platform's first.
std::unique_ptr<ConfigurationPolicyHandlerList> BuildHandlerList();

class ChromeBrowserPolicyConnector {
 public:
  ChromeBrowserPolicyConnector();
  ChromeBrowserPolicyConnector(const ChromeBrowserPolicyConnector&) = delete;
  ChromeBrowserPolicyConnector& operator=(const ChromeBrowserPolicyConnector&) =
      delete;
  ~ChromeBrowserPolicyConnector();

  // Profiles loaded afterwards see these policies.
  void SetPolicies(PolicyMap policies);
  const PolicyMap& policies() const { return policies_; }

  // The managed values of the current policies.
  std::unique_ptr<PrefStore> CreateManagedPrefStore() const;

 private:
  PolicyMap policies_;
};

}  // namespace policy

#endif  // STANDIN_CHROME_BROWSER_POLICY_CHROME_BROWSER_POLICY_CONNECTOR_H_
