// Managed Palisar: the two policies that turn Palisar off or on for lists of
// URL patterns become the managed preferences the content-settings policy
// provider reads.
//
//   BuildPlatformHandlers(list);
//   AddPelvaPalisarPolicyHandlers(list);  // after the platform's
//
// One sequence.

#ifndef COMPONENTS_PELVA_PALISAR_CORE_BROWSER_PELVA_PALISAR_POLICY_HANDLERS_H_
#define COMPONENTS_PELVA_PALISAR_CORE_BROWSER_PELVA_PALISAR_POLICY_HANDLERS_H_

namespace policy {
class ConfigurationPolicyHandlerList;
}

namespace pelva_palisar {

inline constexpr char kPelvaPalisarDisabledForUrlsPolicy[] =
    "PelvaPalisarDisabledForUrls";
inline constexpr char kPelvaPalisarEnabledForUrlsPolicy[] =
    "PelvaPalisarEnabledForUrls";

// Appends a list-typed handler per policy, disabled first.
void AddPelvaPalisarPolicyHandlers(
    policy::ConfigurationPolicyHandlerList* list);

}  // namespace pelva_palisar

#endif  // COMPONENTS_PELVA_PALISAR_CORE_BROWSER_PELVA_PALISAR_POLICY_HANDLERS_H_
