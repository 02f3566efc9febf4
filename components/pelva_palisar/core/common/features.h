// Features that decide how Palisar settings are read and applied.

#ifndef COMPONENTS_PELVA_PALISAR_CORE_COMMON_FEATURES_H_
#define COMPONENTS_PELVA_PALISAR_CORE_COMMON_FEATURES_H_

#include "base/feature_list.h"
#include "base/metrics/field_trial_params.h"

namespace pelva_palisar::features {

// Palisar protects requests of extension pages too.
BASE_DECLARE_FEATURE(kPelvaExtensionNetworkBlocking);
// The strict fingerprinting mode is offered (else block reads as standard).
BASE_DECLARE_FEATURE(kPelvaShowStrictFingerprintingMode);
// Navigations to domains the ad-block lists block are handled.
BASE_DECLARE_FEATURE(kPelvaDomainBlock);
// Standard-mode domain blocking makes first-party storage ephemeral.
BASE_DECLARE_FEATURE(kPelvaDomainBlock1PES);
// The webcompat exceptions service starts with the browser.
BASE_DECLARE_FEATURE(kPelvaWebcompatExceptionsService);
// Ad-block rules may add Content-Security-Policy to responses.
BASE_DECLARE_FEATURE(kPelvaAdblockCspRules);
// The element of an ad-blocked request is collapsed in the page.
BASE_DECLARE_FEATURE(kPelvaAdblockCollapseBlockedElements);
// Requests carry the Global Privacy Control signal.
BASE_DECLARE_FEATURE(kPelvaGlobalPrivacyControl);
// Requests carry a reduced Accept-Language.
BASE_DECLARE_FEATURE(kPelvaReduceLanguage);
// The engines' regex cache follows the policy of the parameters below.
BASE_DECLARE_FEATURE(kAdblockOverrideRegexDiscardPolicy);
inline constexpr char kAdblockCleanupIntervalSecParam[] =
    "cleanup_interval_sec";
inline constexpr char kAdblockDiscardUnusedSecParam[] = "discard_unused_sec";
// Default-list rules also block requests to the page's own site.
BASE_DECLARE_FEATURE(kPelvaAdblockDefault1pBlocking);
// A request whose host is an alias is checked again under its canonical
// name.
BASE_DECLARE_FEATURE(kPelvaAdblockCnameUncloaking);

}  // namespace pelva_palisar::features

namespace net::features {

// Navigations are upgraded to HTTPS by the Palisar setting.
BASE_DECLARE_FEATURE(kPelvaHttpsByDefault);
// First-party storage can be made ephemeral.
BASE_DECLARE_FEATURE(kPelvaFirstPartyEphemeralStorage);
// A site's first-party storage can be forgotten when its last tab closes.
BASE_DECLARE_FEATURE(kPelvaForgetFirstPartyStorage);
// Forgetting is every site's default.
extern const base::FeatureParam<bool> kPelvaForgetFirstPartyStorageByDefault;
// Seconds after start before the forgotten sites left from the last session
// are cleaned.
extern const base::FeatureParam<int>
    kPelvaForgetFirstPartyStorageStartupCleanupDelayInSeconds;
// Third-party storage is ephemeral: kept per top-level site while its tabs
// are open.
BASE_DECLARE_FEATURE(kPelvaEphemeralStorage);
// A site's ephemeral storage outlives its last tab by a short delay.
BASE_DECLARE_FEATURE(kPelvaEphemeralStorageKeepAlive);
extern const base::FeatureParam<int>
    kPelvaEphemeralStorageKeepAliveTimeInSeconds;
// Dynamic HSTS state is kept apart per top-frame site.
BASE_DECLARE_FEATURE(kPelvaPartitionHSTS);

}  // namespace net::features

namespace blink::features {

// Cross-site subframes keep their memory-cached resources per top-level site.
BASE_DECLARE_FEATURE(kPartitionBlinkMemoryCache);
// A site under strict fingerprinting protection is told the user prefers the
// light colour scheme.
BASE_DECLARE_FEATURE(kPelvaDarkModeBlock);

}  // namespace blink::features

#endif  // COMPONENTS_PELVA_PALISAR_CORE_COMMON_FEATURES_H_
