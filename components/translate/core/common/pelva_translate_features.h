// The features that gate page translation: the element script's endpoint
// (enabled; its parameter says whether the language list is refreshed from
// the network) and automatic translation (disabled).

#ifndef COMPONENTS_TRANSLATE_CORE_COMMON_PELVA_TRANSLATE_FEATURES_H_
#define COMPONENTS_TRANSLATE_CORE_COMMON_PELVA_TRANSLATE_FEATURES_H_

#include "base/feature_list.h"
#include "base/metrics/field_trial_params.h"

namespace translate::features {

BASE_DECLARE_FEATURE(kUsePelvaTranslateGo);
extern const base::FeatureParam<bool> kPelvaTranslateUpdateLanguages;

BASE_DECLARE_FEATURE(kPelvaEnableAutoTranslate);

// Whether translation may fetch anything at all.
bool IsPelvaTranslateGoAvailable();
// Whether the supported-language list may be fetched.
bool ShouldUpdateLanguagesList();
bool IsPelvaAutoTranslateEnabled();

}  // namespace translate::features

#endif  // COMPONENTS_TRANSLATE_CORE_COMMON_PELVA_TRANSLATE_FEATURES_H_
