// Which font families a page may use while font protection applies: those
// on the allowed list, and on each site about one in twenty of the
// random-reveal list, always the same ones within a session. Any other
// family is reported as not installed.
//
//   if (!IsFontFamilyAllowed(cache, client->ReduceLanguageEnabled(),
//                            family, family_hash)) return nullptr;
//
// Threading: the thread of the cache's context; the lists are constant.

#ifndef RENDERER_PALISAR_VREMMING_FONT_VREMMING_H_
#define RENDERER_PALISAR_VREMMING_FONT_VREMMING_H_

#include <stdint.h>

#include <string_view>

#include "renderer/palisar/vremming/pelva_session_cache.h"

namespace pelva_palisar {

// Exact matches after ASCII lower-casing.
bool IsFontOnAllowList(std::u16string_view family);
bool IsFontOnRevealList(std::u16string_view family);

// `family_hash` is the engine's string hash of `family`, which picks how
// many outputs of the site's generator are skipped.
bool IsFontFamilyAllowed(const PelvaSessionCache& cache,
                         bool reduce_language_enabled,
                         std::u16string_view family,
                         uint32_t family_hash);

}  // namespace pelva_palisar

#endif  // RENDERER_PALISAR_VREMMING_FONT_VREMMING_H_
