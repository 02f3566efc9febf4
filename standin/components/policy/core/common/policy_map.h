// The policies in force, by name, each with its value as the policy source
// gave it (not yet checked against the schema).
//
//   policy::PolicyMap policies;
//   policies.Set("PelvaPalisarDisabledForUrls", base::Value(std::move(list)));
//
// Movable; one sequence.

#ifndef COMPONENTS_POLICY_CORE_COMMON_POLICY_MAP_H_
#define COMPONENTS_POLICY_CORE_COMMON_POLICY_MAP_H_

#include <map>
#include <string>
#include <string_view>

#include "base/values.h"

namespace policy {

class PolicyMap {
 public:
  PolicyMap() = default;
  PolicyMap(PolicyMap&&) = default;
  PolicyMap& operator=(PolicyMap&&) = default;

  void Set(std::string_view policy, base::Value value) {
    values_.insert_or_assign(std::string(policy), std::move(value));
  }
  // The value whatever its type; null when the policy is not set.
  const base::Value* GetValueUnsafe(std::string_view policy) const {
    auto it = values_.find(policy);
    return it == values_.end() ? nullptr : &it->second;
  }
  // Null also when the value is of another type.
  const base::Value* GetValue(std::string_view policy,
                              base::Value::Type type) const {
    const base::Value* value = GetValueUnsafe(policy);
    return value && value->type() == type ? value : nullptr;
  }

 private:
  std::map<std::string, base::Value, std::less<>> values_;
};

}  // namespace policy

#endif  // COMPONENTS_POLICY_CORE_COMMON_POLICY_MAP_H_
