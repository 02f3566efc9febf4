/*
 * Chooses the translate world's policy from the feature state and hands that choice to
 * TranslateAgent as a function pointer, so the feature is read when the policy is asked for, not
 * at installation.
 */
#include "components/translate/content/renderer/pelva_translate_agent.h"

#include "components/translate/content/renderer/translate_agent.h"
#include "components/translate/core/common/pelva_translate_features.h"

namespace translate {

std::string GetPelvaTranslateWorldPolicy() {
  return features::IsPelvaTranslateGoAvailable()
             ? std::string()
             : std::string(kPelvaTranslateWorldStrictPolicy);
}

void InstallPelvaTranslateWorldPolicy() {
  TranslateAgent::SetEmbedderWorldPolicyStep(&GetPelvaTranslateWorldPolicy);
}

}  // namespace translate
