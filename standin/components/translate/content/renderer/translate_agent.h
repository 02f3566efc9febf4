// The renderer's side of page translation in one frame: the browser hands
// it the element script with its set-up code, which runs in the translate
// world of the frame's document and is then asked to translate the page.
// The world is described to the engine once per process, before its first
// script, with the translate security origin and a content-security policy.
//
//   new translate::TranslateAgent(render_frame, kTranslateIsolatedWorldId);
//   agent->TranslateFrame(script, "fr", "en");
//
// The embedder may set the step that chooses the world's policy, once at
// start-up; without it the world has none.
//
// Threading: the renderer's main thread. An agent owns itself and goes
// with its frame.

#ifndef COMPONENTS_TRANSLATE_CONTENT_RENDERER_TRANSLATE_AGENT_H_
#define COMPONENTS_TRANSLATE_CONTENT_RENDERER_TRANSLATE_AGENT_H_

#include <cstdint>
#include <string>

#include "content/public/renderer/render_frame_observer.h"

namespace translate {

// The isolated world of translation scripts.
inline constexpr int32_t kTranslateIsolatedWorldId = 3;

class TranslateAgent : public content::RenderFrameObserver {
 public:
  // The translate world's content-security policy; empty for none.
  using WorldPolicyStep = std::string (*)();
  static void SetEmbedderWorldPolicyStep(WorldPolicyStep step);

  // Describes the world the first time in the process; later calls do
  // nothing.
  static void EnsureIsolatedWorldInitialized();
  // The next call describes the world again.
  static void ResetIsolatedWorldForTesting();

  // Observes `render_frame`; scripts go to `world_id`.
  TranslateAgent(content::RenderFrame* render_frame, int32_t world_id);
  TranslateAgent(const TranslateAgent&) = delete;
  TranslateAgent& operator=(const TranslateAgent&) = delete;

  // Runs `translate_script` once in the document, then asks it to translate
  // from `source_lang` to `target_lang`. Does nothing once the frame is
  // gone.
  void TranslateFrame(const std::string& translate_script,
                      const std::string& source_lang,
                      const std::string& target_lang);

  // content::RenderFrameObserver:
  void DidCommitProvisionalLoad(ui::PageTransition transition) override;
  void OnDestruct() override;

 private:
  ~TranslateAgent() override;

  void ExecuteScript(const std::string& script);

  const int32_t world_id_;
  // The element script has run in the present document.
  bool script_injected_ = false;
};

}  // namespace translate

#endif  // COMPONENTS_TRANSLATE_CONTENT_RENDERER_TRANSLATE_AGENT_H_
