/*
 * Defines the translation features with their defaults and answers queries from the current
 * feature list, keeping no copy here, so a scoped override shows in the next call.
 */
#include "components/translate/core/common/pelva_translate_features.h"

namespace translate::features {

BASE_FEATURE(kUsePelvaTranslateGo,
             "UsePelvaTranslateGo",
             base::FEATURE_ENABLED_BY_DEFAULT);
constinit const base::FeatureParam<bool> kPelvaTranslateUpdateLanguages{
    &kUsePelvaTranslateGo, "update-languages", false};

BASE_FEATURE(kPelvaEnableAutoTranslate,
             "PelvaEnableAutoTranslate",
             base::FEATURE_DISABLED_BY_DEFAULT);

bool IsPelvaTranslateGoAvailable() {
  return base::FeatureList::IsEnabled(kUsePelvaTranslateGo);
}

bool ShouldUpdateLanguagesList() {
  // With the feature disabled the answer is false whatever the parameter holds; enabled without
  // the parameter, it is false by default.
  return IsPelvaTranslateGoAvailable() && kPelvaTranslateUpdateLanguages.Get();
}

bool IsPelvaAutoTranslateEnabled() {
  return base::FeatureList::IsEnabled(kPelvaEnableAutoTranslate);
}

}  // namespace translate::features
