// A window's speech synthesis object, as far as its voice list goes: each
// list the platform delivers replaces the page's, after the embedder's step
// (which may add or remove voices), and "voiceschanged" fires.
//
//   blink::SpeechSynthesis speech(&window);
//   speech.SetVoicesChangedListener(base::BindRepeating(&OnChanged));
//   speech.OnSetVoiceList({{.voice_uri = u"a", .name = u"A"}});
//
// Threading: the window's main thread.

#ifndef STANDIN_THIRD_PARTY_BLINK_RENDERER_MODULES_SPEECH_SPEECH_SYNTHESIS_H_
#define STANDIN_THIRD_PARTY_BLINK_RENDERER_MODULES_SPEECH_SPEECH_SYNTHESIS_H_

#include <string>
#include <vector>

#include "base/functional/callback.h"
#include "base/memory/raw_ptr.h"

namespace blink {

class ExecutionContext;

struct SpeechSynthesisVoice {
  std::u16string voice_uri;
  std::u16string name;
  std::u16string lang;
  bool local_service = false;
  bool is_default = false;
  bool operator==(const SpeechSynthesisVoice&) const = default;
};

class SpeechSynthesis {
 public:
  // The embedder's step on a delivered list, installed at start-up; null
  // keeps the list.
  using VoiceListHook = std::vector<SpeechSynthesisVoice> (*)(
      ExecutionContext& context,
      std::vector<SpeechSynthesisVoice> delivered);
  static void SetVoiceListHook(VoiceListHook hook);

  // `context` (null once the window is gone) outlives the object.
  explicit SpeechSynthesis(ExecutionContext* context);
  SpeechSynthesis(const SpeechSynthesis&) = delete;
  SpeechSynthesis& operator=(const SpeechSynthesis&) = delete;
  ~SpeechSynthesis();

  const std::vector<SpeechSynthesisVoice>& getVoices() const { return voices_; }
  // The page's "voiceschanged" listener.
  void SetVoicesChangedListener(base::RepeatingClosure listener) {
    listener_ = std::move(listener);
  }

  // The platform's new list. The event fires only with an execution
  // context.
  void OnSetVoiceList(std::vector<SpeechSynthesisVoice> voices);

 private:
  const raw_ptr<ExecutionContext> context_;
  std::vector<SpeechSynthesisVoice> voices_;
  base::RepeatingClosure listener_;
};

}  // namespace blink

#endif  // STANDIN_THIRD_PARTY_BLINK_RENDERER_MODULES_SPEECH_SPEECH_SYNTHESIS_H_
