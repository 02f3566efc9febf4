/*
 * Passes each delivered voice list through an optional process-wide hook, stores the result and
 * then notifies the listener.
 */
#include "third_party/blink/renderer/modules/speech/speech_synthesis.h"

#include <utility>

#include "third_party/blink/renderer/core/execution_context/execution_context.h"

namespace blink {
namespace {

SpeechSynthesis::VoiceListHook& Hook() {
  static SpeechSynthesis::VoiceListHook hook = nullptr;
  return hook;
}

}  // namespace

// static
void SpeechSynthesis::SetVoiceListHook(VoiceListHook hook) {
  Hook() = hook;
}

SpeechSynthesis::SpeechSynthesis(ExecutionContext* context)
    : context_(context) {}

SpeechSynthesis::~SpeechSynthesis() = default;

void SpeechSynthesis::OnSetVoiceList(std::vector<SpeechSynthesisVoice> voices) {
  voices_.clear();
  // The hook takes the context by reference, so it is skipped when there is none and the delivered
  // list is stored as it came.
  if (context_ && Hook()) {
    voices = Hook()(*context_, std::move(voices));
  }
  // Stored before the listener runs, so a getVoices() call from it sees the new list.
  voices_ = std::move(voices);
  if (context_ && listener_) {
    listener_.Run();
  }
}

}  // namespace blink
