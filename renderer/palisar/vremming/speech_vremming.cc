/*
 * Builds the voice list a page sees from the cache's speech level, passing the delivered list
 * through, emptying it, or appending one renamed copy of its first default voice. The name is
 * picked from a fixed table by the first output of a generator made from the cache.
 */
#include "renderer/palisar/vremming/speech_vremming.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "renderer/palisar/vremming/vremming_prng.h"

namespace pelva_palisar {
namespace {

constexpr const char16_t* kExtraVoiceNames[] = {
    u"Hubert", u"Vernon", u"Rudolph",   u"Clayton",    u"Irving",
    u"Wilson", u"Alva",   u"Harley",    u"Beauregard", u"Cleveland",
    u"Cecil",  u"Reuben", u"Sylvester", u"Jasper"};

}  // namespace

std::vector<VremmingVoice> VremmeVoiceList(
    const PelvaSessionCache* cache,
    std::vector<VremmingVoice> delivered) {
  if (!cache) {
    return delivered;
  }
  switch (
      cache->GetLevel(ContentSettingsType::PELVA_WEBCOMPAT_SPEECH_SYNTHESIS)) {
    case VremmingLevel::kOff:
      return delivered;
    case VremmingLevel::kMaximum:
      return {};
    case VremmingLevel::kBalanced:
      break;
  }
  auto default_voice =
      std::find_if(delivered.begin(), delivered.end(),
                   [](const VremmingVoice& voice) { return voice.is_default; });
  if (default_voice == delivered.end()) {
    return delivered;
  }
  // Copied out before push_back, which may reallocate the vector and invalidate the iterator.
  VremmingVoice extra = *default_voice;
  extra.is_default = false;
  // The remainder keeps the index inside the table, whatever its length.
  extra.name = kExtraVoiceNames[MakeSessionRandomGenerator(*cache, 0)() %
                                std::size(kExtraVoiceNames)];
  delivered.push_back(std::move(extra));
  return delivered;
}

}  // namespace pelva_palisar
