/*
 * Hooks the engine's speech voice list. Delivered voices are converted to the library's type,
 * passed through VremmeVoiceList with the context's session cache, and converted back, so the
 * sessions must be installed before a list is requested.
 */
#include "renderer/palisar/vremming_sites/speech_vremming_site.h"

#include <utility>
#include <vector>

#include "renderer/palisar/vremming/speech_vremming.h"
#include "renderer/palisar/vremming_sites/pelva_vremming_session.h"
#include "third_party/blink/renderer/modules/speech/speech_synthesis.h"

namespace pelva_palisar {
namespace {

std::vector<blink::SpeechSynthesisVoice> VremmeVoices(
    blink::ExecutionContext& context,
    std::vector<blink::SpeechSynthesisVoice> delivered) {
  std::vector<VremmingVoice> voices;
  for (blink::SpeechSynthesisVoice& voice : delivered) {
    // The strings are moved, not copied, since this function owns the delivered list; its voices
    // mustn't be read after this loop.
    voices.push_back({std::move(voice.voice_uri), std::move(voice.name),
                      std::move(voice.lang), voice.local_service,
                      voice.is_default});
  }
  std::vector<blink::SpeechSynthesisVoice> result;
  for (VremmingVoice& voice :
       VremmeVoiceList(&PelvaSessionCacheFrom(context), std::move(voices))) {
    result.push_back({std::move(voice.voice_uri), std::move(voice.name),
                      std::move(voice.lang), voice.local_service,
                      voice.is_default});
  }
  return result;
}

}  // namespace

void InstallSpeechVremming() {
  blink::SpeechSynthesis::SetVoiceListHook(&VremmeVoices);
}

}  // namespace pelva_palisar
