#include "components/translate/content/renderer/translate_agent.h"

#include "components/translate/core/common/translate_util.h"
#include "third_party/blink/public/web/web_isolated_world_info.h"
#include "url/origin.h"

namespace translate {
namespace {

TranslateAgent::WorldPolicyStep g_policy_step = nullptr;
bool g_world_initialized = false;

}  // namespace

// static
void TranslateAgent::SetEmbedderWorldPolicyStep(WorldPolicyStep step) {
  g_policy_step = step;
}

// static
void TranslateAgent::EnsureIsolatedWorldInitialized() {
  if (g_world_initialized) {
    return;
  }
  g_world_initialized = true;
  blink::WebIsolatedWorldInfo info;
  info.security_origin = blink::WebSecurityOrigin(
      url::Origin::Create(GetTranslateSecurityOrigin()));
  if (g_policy_step) {
    info.content_security_policy = g_policy_step();
  }
  blink::SetIsolatedWorldInfo(kTranslateIsolatedWorldId, info);
}

// static
void TranslateAgent::ResetIsolatedWorldForTesting() {
  g_world_initialized = false;
}

}  // namespace translate
