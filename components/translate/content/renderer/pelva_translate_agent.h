// The translate world of a renderer gets the strict content-security policy
// only while "UsePelvaTranslateGo" is disabled; with it, the world has none.
//
//   translate::InstallPelvaTranslateWorldPolicy();  // renderer start-up
//
// Threading: the renderer's main thread.

#ifndef COMPONENTS_TRANSLATE_CONTENT_RENDERER_PELVA_TRANSLATE_AGENT_H_
#define COMPONENTS_TRANSLATE_CONTENT_RENDERER_PELVA_TRANSLATE_AGENT_H_

#include <string>

namespace translate {

inline constexpr char kPelvaTranslateWorldStrictPolicy[] =
    "default-src 'none'; frame-ancestors 'none'; base-uri 'none';"
    "style-src 'self' 'unsafe-inline';connect-src 'self';"
    "script-src 'self' 'unsafe-eval' 'unsafe-inline';img-src 'self' data:";

// The policy text above when the feature is disabled; empty otherwise.
std::string GetPelvaTranslateWorldPolicy();

void InstallPelvaTranslateWorldPolicy();

}  // namespace translate

#endif  // COMPONENTS_TRANSLATE_CONTENT_RENDERER_PELVA_TRANSLATE_AGENT_H_
