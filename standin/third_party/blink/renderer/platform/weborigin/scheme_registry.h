// The renderer's scheme registry, as far as the schemes whose pages other
// pages may not display go: the internal pages' scheme, which the renderer
// registers when it starts.
//
//   blink::SchemeRegistry::ShouldTreatURLSchemeAsDisplayIsolated("chrome");
//
// Threading: any.

#ifndef STANDIN_THIRD_PARTY_BLINK_RENDERER_PLATFORM_WEBORIGIN_SCHEME_REGISTRY_H_
#define STANDIN_THIRD_PARTY_BLINK_RENDERER_PLATFORM_WEBORIGIN_SCHEME_REGISTRY_H_

#include <string_view>

#include "url/url_constants.h"

namespace blink {

class SchemeRegistry {
 public:
  SchemeRegistry() = delete;

  static bool ShouldTreatURLSchemeAsDisplayIsolated(std::string_view scheme) {
    return scheme == url::kChromeUIScheme;
  }
};

}  // namespace blink

#endif  // STANDIN_THIRD_PARTY_BLINK_RENDERER_PLATFORM_WEBORIGIN_SCHEME_REGISTRY_H_
