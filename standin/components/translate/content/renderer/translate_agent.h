// The renderer's side of page translation: here, the translate world that
// the element script runs in, described to the engine once per process
// with the translate security origin and a content-security policy.
//
//   translate::TranslateAgent::EnsureIsolatedWorldInitialized();
//
// The embedder may set the step that chooses the world's policy, once at
// start-up; without it the world has none.
//
// Threading: the renderer's main thread.

#ifndef COMPONENTS_TRANSLATE_CONTENT_RENDERER_TRANSLATE_AGENT_H_
#define COMPONENTS_TRANSLATE_CONTENT_RENDERER_TRANSLATE_AGENT_H_

#include <cstdint>
#include <string>

namespace translate {

// The isolated world of translation scripts.
inline constexpr int32_t kTranslateIsolatedWorldId = 3;

class TranslateAgent {
 public:
  TranslateAgent() = delete;

  // The translate world's content-security policy; empty for none.
  using WorldPolicyStep = std::string (*)();
  static void SetEmbedderWorldPolicyStep(WorldPolicyStep step);

  // Describes the world the first time in the process; later calls do
  // nothing.
  static void EnsureIsolatedWorldInitialized();
  // The next call describes the world again.
  static void ResetIsolatedWorldForTesting();
};

}  // namespace translate

#endif  // COMPONENTS_TRANSLATE_CONTENT_RENDERER_TRANSLATE_AGENT_H_
