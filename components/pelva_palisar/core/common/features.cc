/*
 * Defines the feature flags and tuning parameters that the rest of the component reads, spread
 * over three namespaces according to the layer that uses them. A flag is one global object with a
 * lookup name and a default state, and base::FeatureList matches overrides against the name
 * string, not the C++ identifier. A parameter points at the flag it belongs to and yields its
 * built-in default unless that flag is on and an override supplies a value.
 */
#include "components/pelva_palisar/core/common/features.h"

namespace pelva_palisar::features {

BASE_FEATURE(kPelvaExtensionNetworkBlocking,
             "PelvaExtensionNetworkBlocking",
             base::FEATURE_DISABLED_BY_DEFAULT);
BASE_FEATURE(kPelvaShowStrictFingerprintingMode,
             "PelvaShowStrictFingerprintingMode",
             base::FEATURE_ENABLED_BY_DEFAULT);
BASE_FEATURE(kPelvaDomainBlock,
             "PelvaDomainBlock",
             base::FEATURE_ENABLED_BY_DEFAULT);
BASE_FEATURE(kPelvaDomainBlock1PES,
             "PelvaDomainBlock1PES",
             base::FEATURE_ENABLED_BY_DEFAULT);
BASE_FEATURE(kPelvaWebcompatExceptionsService,
             "PelvaWebcompatExceptionsService",
             base::FEATURE_DISABLED_BY_DEFAULT);
BASE_FEATURE(kPelvaAdblockCspRules,
             "PelvaAdblockCspRules",
             base::FEATURE_ENABLED_BY_DEFAULT);
BASE_FEATURE(kPelvaAdblockCollapseBlockedElements,
             "PelvaAdblockCollapseBlockedElements",
             base::FEATURE_ENABLED_BY_DEFAULT);
BASE_FEATURE(kPelvaGlobalPrivacyControl,
             "PelvaGlobalPrivacyControl",
             base::FEATURE_ENABLED_BY_DEFAULT);
BASE_FEATURE(kPelvaReduceLanguage,
             "PelvaReduceLanguage",
             base::FEATURE_ENABLED_BY_DEFAULT);
// The header supplies the parameter names for this flag as plain strings, and no FeatureParam
// object stands beside it, so no default values for them are set here.
BASE_FEATURE(kAdblockOverrideRegexDiscardPolicy,
             "AdblockOverrideRegexDiscardPolicy",
             base::FEATURE_DISABLED_BY_DEFAULT);
BASE_FEATURE(kPelvaAdblockDefault1pBlocking,
             "PelvaAdblockDefault1pBlocking",
             base::FEATURE_DISABLED_BY_DEFAULT);
BASE_FEATURE(kPelvaAdblockCnameUncloaking,
             "PelvaAdblockCnameUncloaking",
             base::FEATURE_ENABLED_BY_DEFAULT);

}  // namespace pelva_palisar::features

namespace net::features {

// The lookup name lacks the identifier's prefix, so an override has to say HttpsByDefault.
BASE_FEATURE(kPelvaHttpsByDefault,
             "HttpsByDefault",
             base::FEATURE_ENABLED_BY_DEFAULT);
BASE_FEATURE(kPelvaFirstPartyEphemeralStorage,
             "PelvaFirstPartyEphemeralStorage",
             base::FEATURE_ENABLED_BY_DEFAULT);
BASE_FEATURE(kPelvaForgetFirstPartyStorage,
             "PelvaForgetFirstPartyStorage",
             base::FEATURE_ENABLED_BY_DEFAULT);
// With the flag on and this at false, forgetting is available but is not the default for sites.
// constinit makes the object ready before any dynamic initializer runs.
constinit const base::FeatureParam<bool> kPelvaForgetFirstPartyStorageByDefault{
    &kPelvaForgetFirstPartyStorage, "PelvaForgetFirstPartyStorageByDefault",
    false};
constinit const base::FeatureParam<int>
    kPelvaForgetFirstPartyStorageStartupCleanupDelayInSeconds{
        &kPelvaForgetFirstPartyStorage,
        "PelvaForgetFirstPartyStorageStartupCleanupDelayInSeconds", 5};
// Here too the lookup name is shorter than the identifier: overrides match EphemeralStorage.
BASE_FEATURE(kPelvaEphemeralStorage,
             "EphemeralStorage",
             base::FEATURE_ENABLED_BY_DEFAULT);
BASE_FEATURE(kPelvaEphemeralStorageKeepAlive,
             "PelvaEphemeralStorageKeepAlive",
             base::FEATURE_ENABLED_BY_DEFAULT);
constinit const base::FeatureParam<int>
    kPelvaEphemeralStorageKeepAliveTimeInSeconds{
        &kPelvaEphemeralStorageKeepAlive,
        "PelvaEphemeralStorageKeepAliveTimeInSeconds", 30};
BASE_FEATURE(kPelvaPartitionHSTS,
             "PelvaPartitionHSTS",
             base::FEATURE_ENABLED_BY_DEFAULT);

}  // namespace net::features

namespace blink::features {

BASE_FEATURE(kPartitionBlinkMemoryCache,
             "PartitionBlinkMemoryCache",
             base::FEATURE_ENABLED_BY_DEFAULT);

BASE_FEATURE(kPelvaDarkModeBlock,
             "PelvaDarkModeBlock",
             base::FEATURE_ENABLED_BY_DEFAULT);

}  // namespace blink::features
