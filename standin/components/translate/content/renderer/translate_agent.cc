/*
 * Runs translation scripts in an isolated world of one frame's document. TranslateFrame makes sure
 * the world is described, injects the element script if this document has not had it, then calls
 * the script's translate function with the two languages. The world's state is global to the
 * process, while the injected flag belongs to one agent and is cleared on each commit.
 */
#include "components/translate/content/renderer/translate_agent.h"

#include "base/json/string_escape.h"
#include "components/translate/core/common/translate_util.h"
#include "content/public/renderer/render_frame.h"
#include "third_party/blink/public/web/web_isolated_world_info.h"
#include "third_party/blink/public/web/web_local_frame.h"
#include "third_party/blink/public/web/web_script_source.h"
#include "url/origin.h"

namespace translate {
namespace {

TranslateAgent::WorldPolicyStep g_policy_step = nullptr;
bool g_world_initialized = false;

}  // namespace

// static
void TranslateAgent::SetEmbedderWorldPolicyStep(WorldPolicyStep step) {
  // Only stored here; it is called when the world is described, so a step set after that has no
  // effect until a reset.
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
  // The description is tied to this constant, not to an agent's world_id_, so an agent must be
  // made with the same id for its scripts to get this origin and policy.
  blink::SetIsolatedWorldInfo(kTranslateIsolatedWorldId, info);
}

// static
void TranslateAgent::ResetIsolatedWorldForTesting() {
  g_world_initialized = false;
}

TranslateAgent::TranslateAgent(content::RenderFrame* render_frame,
                               int32_t world_id)
    : content::RenderFrameObserver(render_frame), world_id_(world_id) {}

TranslateAgent::~TranslateAgent() = default;

void TranslateAgent::TranslateFrame(const std::string& translate_script,
                                    const std::string& source_lang,
                                    const std::string& target_lang) {
  if (!render_frame()) {
    return;
  }
  // The world's origin and policy must be in place before its first script.
  EnsureIsolatedWorldInitialized();
  // A second call in the same document, say "fr" to "de" after "fr" to "en", skips the injection
  // and only sends the new languages.
  if (!script_injected_) {
    ExecuteScript(translate_script);
    script_injected_ = true;
  }
  // The languages come from the browser; quoted, they stay plain texts.
  ExecuteScript("cr.googleTranslate.translate(" +
                base::GetQuotedJSONString(source_lang) + "," +
                base::GetQuotedJSONString(target_lang) + ")");
}

void TranslateAgent::DidCommitProvisionalLoad(ui::PageTransition transition) {
  // A new document has none of the old one's scripts.
  script_injected_ = false;
}

void TranslateAgent::OnDestruct() {
  delete this;
}

void TranslateAgent::ExecuteScript(const std::string& script) {
  render_frame()->GetWebFrame()->ExecuteScriptInIsolatedWorld(
      world_id_, blink::WebScriptSource(script),
      blink::BackForwardCacheAware::kAllow);
}

}  // namespace translate
