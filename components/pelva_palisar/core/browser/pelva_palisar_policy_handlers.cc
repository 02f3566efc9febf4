/*
 * Gives each policy a simple handler that copies its value to the preference the content settings
 * read, provided the value is a list.
 */
#include "components/pelva_palisar/core/browser/pelva_palisar_policy_handlers.h"

#include <memory>

#include "components/constants/pref_names.h"
#include "components/policy/core/browser/configuration_policy_handler.h"
#include "components/policy/core/browser/configuration_policy_handler_list.h"

namespace pelva_palisar {

void AddPelvaPalisarPolicyHandlers(
    policy::ConfigurationPolicyHandlerList* list) {
  // A value of another type is reported in the error map, and the preference is left unwritten.
  list->AddHandler(std::make_unique<policy::SimplePolicyHandler>(
      kPelvaPalisarDisabledForUrlsPolicy, kManagedPalisarDisabledForUrls,
      base::Value::Type::LIST));
  list->AddHandler(std::make_unique<policy::SimplePolicyHandler>(
      kPelvaPalisarEnabledForUrlsPolicy, kManagedPalisarEnabledForUrls,
      base::Value::Type::LIST));
}

}  // namespace pelva_palisar
