/*
 * Builds the managed preference store from the current policies. Each call makes a new handler
 * list, lets it translate the policies into a temporary map and copies that map into an in-memory
 * store, so a later SetPolicies leaves stores already handed out unchanged. The embedder's hook is
 * process-wide and is read whenever a list is built.
 */
#include "chrome/browser/policy/chrome_browser_policy_connector.h"

#include <utility>

#include "components/policy/core/browser/configuration_policy_handler.h"
#include "components/policy/core/browser/configuration_policy_handler_list.h"
#include "components/prefs/in_memory_pref_store.h"
#include "components/prefs/pref_value_map.h"
#include "components/sync/service/sync_user_settings.h"

namespace policy {

namespace {
PolicyHandlersHook g_handlers_hook = nullptr;
}  // namespace

void SetPolicyHandlersHook(PolicyHandlersHook hook) {
  g_handlers_hook = hook;
}

std::unique_ptr<ConfigurationPolicyHandlerList> BuildHandlerList() {
  // Of the platform's own handlers only the one that disables sync.
  auto list = std::make_unique<ConfigurationPolicyHandlerList>();
  list->AddHandler(std::make_unique<SimplePolicyHandler>(
      key::kSyncDisabled, syncer::kSyncManaged, base::Value::Type::BOOLEAN));
  if (g_handlers_hook) {
    g_handlers_hook(list.get());
  }
  return list;
}

ChromeBrowserPolicyConnector::ChromeBrowserPolicyConnector() = default;

ChromeBrowserPolicyConnector::~ChromeBrowserPolicyConnector() = default;

void ChromeBrowserPolicyConnector::SetPolicies(PolicyMap policies) {
  policies_ = std::move(policies);
}

std::unique_ptr<PrefStore> ChromeBrowserPolicyConnector::CreateManagedPrefStore()
    const {
  PrefValueMap values;
  BuildHandlerList()->ApplyPolicySettings(policies_, &values,
                                          /*errors=*/nullptr);
  auto store = std::make_unique<InMemoryPrefStore>();
  // The store needs its own copies, since the map dies with this call. Setting them silently is
  // enough, as nothing can observe a store that was just made.
  for (const auto& [key, value] : values) {
    store->SetValueSilently(key, value.Clone(), 0);
  }
  return store;
}

}  // namespace policy
