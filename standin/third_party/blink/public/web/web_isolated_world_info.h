// Describes an isolated script world to the engine: the security origin its
// scripts act with and their content-security policy. Once per world and
// process, before the world's first script.
//
//   blink::WebIsolatedWorldInfo info;
//   info.security_origin = blink::WebSecurityOrigin(origin);
//   blink::SetIsolatedWorldInfo(5, info);
//
// Threading: the renderer's main thread.

#ifndef THIRD_PARTY_BLINK_PUBLIC_WEB_WEB_ISOLATED_WORLD_INFO_H_
#define THIRD_PARTY_BLINK_PUBLIC_WEB_WEB_ISOLATED_WORLD_INFO_H_

#include <stdint.h>

#include <optional>
#include <string>

#include "third_party/blink/public/platform/web_security_origin.h"

namespace blink {

struct WebIsolatedWorldInfo {
  WebSecurityOrigin security_origin;
  std::string content_security_policy;
  std::string human_readable_name;
};

void SetIsolatedWorldInfo(int32_t world_id, const WebIsolatedWorldInfo& info);

// What the world was last described with; null before.
std::optional<WebIsolatedWorldInfo> GetIsolatedWorldInfoForTesting(
    int32_t world_id);
// Every world undescribed again.
void ClearIsolatedWorldInfosForTesting();

}  // namespace blink

#endif  // THIRD_PARTY_BLINK_PUBLIC_WEB_WEB_ISOLATED_WORLD_INFO_H_
