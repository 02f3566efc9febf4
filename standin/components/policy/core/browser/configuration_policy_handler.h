// Turns policies into managed preference values: each handler checks its
// policies (a value of the wrong type is an error and reaches no preference)
// and writes the preferences they set.
//
//   SimplePolicyHandler handler("PelvaPalisarEnabledForUrls",
//                               "pelva.managed_palisar_enabled",
//                               base::Value::Type::LIST);
//
// One sequence.

#ifndef COMPONENTS_POLICY_CORE_BROWSER_CONFIGURATION_POLICY_HANDLER_H_
#define COMPONENTS_POLICY_CORE_BROWSER_CONFIGURATION_POLICY_HANDLER_H_

#include <string>

#include "base/values.h"

class PrefValueMap;

namespace policy {

class PolicyErrorMap;
class PolicyMap;

class ConfigurationPolicyHandler {
 public:
  ConfigurationPolicyHandler() = default;
  ConfigurationPolicyHandler(const ConfigurationPolicyHandler&) = delete;
  ConfigurationPolicyHandler& operator=(const ConfigurationPolicyHandler&) =
      delete;
  virtual ~ConfigurationPolicyHandler() = default;

  // False (with errors added) when the policies may not be applied.
  virtual bool CheckPolicySettings(const PolicyMap& policies,
                                   PolicyErrorMap* errors) = 0;
  // REQUIRES: CheckPolicySettings() returned true.
  virtual void ApplyPolicySettings(const PolicyMap& policies,
                                   PrefValueMap* prefs) = 0;
};

// One policy whose value must be of one type.
class TypeCheckingPolicyHandler : public ConfigurationPolicyHandler {
 public:
  TypeCheckingPolicyHandler(const char* policy_name,
                            base::Value::Type value_type);
  ~TypeCheckingPolicyHandler() override;

  bool CheckPolicySettings(const PolicyMap& policies,
                           PolicyErrorMap* errors) override;

 protected:
  const char* const policy_name_;
  const base::Value::Type value_type_;
};

// Copies one policy of one type into one preference.
class SimplePolicyHandler : public TypeCheckingPolicyHandler {
 public:
  SimplePolicyHandler(const char* policy_name,
                      const char* pref_path,
                      base::Value::Type value_type);
  ~SimplePolicyHandler() override;

  void ApplyPolicySettings(const PolicyMap& policies,
                           PrefValueMap* prefs) override;

 private:
  const char* const pref_path_;
};

}  // namespace policy

#endif  // COMPONENTS_POLICY_CORE_BROWSER_CONFIGURATION_POLICY_HANDLER_H_
