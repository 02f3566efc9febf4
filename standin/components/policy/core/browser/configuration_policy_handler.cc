/*
 * Copies policies into prefs through a list of handlers. The list runs them in the order they were
 * added, calling CheckPolicySettings() first and ApplyPolicySettings() just when the check passed.
 * TypeCheckingPolicyHandler supplies the check, that a set value has the expected type, and
 * SimplePolicyHandler adds the copy to one pref path.
 */
#include "components/policy/core/browser/configuration_policy_handler.h"

#include "components/policy/core/browser/configuration_policy_handler_list.h"
#include "components/policy/core/browser/policy_error_map.h"
#include "components/policy/core/common/policy_map.h"
#include "components/prefs/pref_value_map.h"

namespace policy {

TypeCheckingPolicyHandler::TypeCheckingPolicyHandler(
    const char* policy_name,
    base::Value::Type value_type)
    : policy_name_(policy_name), value_type_(value_type) {}

TypeCheckingPolicyHandler::~TypeCheckingPolicyHandler() = default;

bool TypeCheckingPolicyHandler::CheckPolicySettings(const PolicyMap& policies,
                                                    PolicyErrorMap* errors) {
  // Read without regard to type, so that a value of the wrong type is seen and reported rather
  // than taken for unset.
  const base::Value* value = policies.GetValueUnsafe(policy_name_);
  if (value && value->type() != value_type_) {
    if (errors) {
      errors->AddError(policy_name_, std::string("Expected ") +
                                         base::Value::GetTypeName(value_type_) +
                                         " value.");
    }
    return false;
  }
  // An unset policy passes too; SimplePolicyHandler then finds no value to apply and leaves the
  // pref alone.
  return true;
}

SimplePolicyHandler::SimplePolicyHandler(const char* policy_name,
                                         const char* pref_path,
                                         base::Value::Type value_type)
    : TypeCheckingPolicyHandler(policy_name, value_type),
      pref_path_(pref_path) {}

SimplePolicyHandler::~SimplePolicyHandler() = default;

void SimplePolicyHandler::ApplyPolicySettings(const PolicyMap& policies,
                                              PrefValueMap* prefs) {
  const base::Value* value = policies.GetValue(policy_name_, value_type_);
  if (value) {
    // Cloned because the policy map is const and keeps its own value.
    prefs->SetValue(pref_path_, value->Clone());
  }
}

ConfigurationPolicyHandlerList::ConfigurationPolicyHandlerList() = default;
ConfigurationPolicyHandlerList::~ConfigurationPolicyHandlerList() = default;

void ConfigurationPolicyHandlerList::AddHandler(
    std::unique_ptr<ConfigurationPolicyHandler> handler) {
  handlers_.push_back(std::move(handler));
}

void ConfigurationPolicyHandlerList::ApplyPolicySettings(
    const PolicyMap& policies,
    PrefValueMap* prefs,
    PolicyErrorMap* errors) const {
  // Takes the place of a null `errors`, so that the handlers get a map either way; what lands in
  // it is dropped on return.
  PolicyErrorMap scratch;
  for (const auto& handler : handlers_) {
    // A failed check skips just this handler; the rest still run.
    if (handler->CheckPolicySettings(policies, errors ? errors : &scratch)) {
      handler->ApplyPolicySettings(policies, prefs);
    }
  }
}

}  // namespace policy
