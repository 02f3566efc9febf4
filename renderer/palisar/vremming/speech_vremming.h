// Speech voices under fingerprinting protection: at balanced the delivered
// voices plus one invented, non-default copy of the default voice whose
// name is fixed per site and session; at maximum none.
//
//   std::vector<VremmingVoice> voices = VremmeVoiceList(cache, delivered);
//
// Threading: the window's main thread.

#ifndef RENDERER_PALISAR_VREMMING_SPEECH_VREMMING_H_
#define RENDERER_PALISAR_VREMMING_SPEECH_VREMMING_H_

#include <string>
#include <vector>

#include "renderer/palisar/vremming/pelva_session_cache.h"

namespace pelva_palisar {

struct VremmingVoice {
  std::u16string voice_uri;
  std::u16string name;
  std::u16string lang;
  bool local_service = false;
  bool is_default = false;
  bool operator==(const VremmingVoice&) const = default;
};

// The list the page sees for the `delivered` one; null `cache` (no
// context) keeps it.
std::vector<VremmingVoice> VremmeVoiceList(
    const PelvaSessionCache* cache,
    std::vector<VremmingVoice> delivered);

}  // namespace pelva_palisar

#endif  // RENDERER_PALISAR_VREMMING_SPEECH_VREMMING_H_
