// The values that navigator properties answer under fingerprinting
// protection: core count, device memory, languages, USB serial numbers,
// the order of media devices and the user agent. Each takes the context's
// cache, or null for a context without one (the real value then stands).
//
//   int cores = VremmeHardwareConcurrency(cache, base::SysInfo::...());
//
// Threading: the thread of the cache's context.

#ifndef RENDERER_PALISAR_VREMMING_NAVIGATOR_VREMMING_H_
#define RENDERER_PALISAR_VREMMING_NAVIGATOR_VREMMING_H_

#include <stdint.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "renderer/palisar/vremming/pelva_session_cache.h"
#include "renderer/palisar/vremming/vremming_prng.h"

namespace pelva_palisar {

// A uniform draw from 0 to `d`: the next outputs of `prng`, masked to the
// fewest bits that hold d, until one is at most d.
uint64_t UniformDraw(VremmingPrng& prng, uint64_t d);

// Shuffles `entries[first, end)` with `prng`: each position but the last
// swaps with itself or a later one drawn uniformly.
template <typename T>
void ShuffleWithSessionGenerator(std::vector<T>& entries,
                                 size_t first,
                                 VremmingPrng& prng) {
  for (size_t p = first; p + 1 < entries.size(); ++p) {
    const uint64_t j = UniformDraw(prng, entries.size() - 1 - p);
    if (j != 0) {
      std::swap(entries[p], entries[p + j]);
    }
  }
}

// From 2 up to `cores` (balanced) or 8 (maximum); below 3 cores, the count.
int VremmeHardwareConcurrency(const PelvaSessionCache* cache, int cores);

// The five device-memory values in GiB.
inline constexpr float kDeviceMemoryValues[] = {2, 4, 8, 16, 32};

// Balanced: 4 up to the real value (a value not among the five counts as
// 32); maximum: any of the five.
float VremmeDeviceMemory(const PelvaSessionCache* cache, float gigabytes);

// Balanced keeps the first language, maximum answers "en-US" and "en".
// REQUIRES: `languages` is not empty.
std::vector<std::string> VremmeLanguages(const PelvaSessionCache* cache,
                                         std::vector<std::string> languages);

// Sixteen characters fixed per device, site and session; a missing or
// empty serial number stays as it is.
std::optional<std::u16string> VremmeUsbSerialNumber(
    const PelvaSessionCache* cache,
    const std::optional<std::u16string>& serial_number);

// With three or more devices, all but the first are shuffled, the same
// way for the same site within the session.
template <typename T>
void VremmeMediaDeviceOrder(const PelvaSessionCache* cache,
                            std::vector<T>& devices) {
  if (!cache || devices.size() < 3 ||
      cache->GetLevel(ContentSettingsType::PELVA_WEBCOMPAT_MEDIA_DEVICES) ==
          VremmingLevel::kOff) {
    return;
  }
  VremmingPrng prng = MakeSessionRandomGenerator(*cache, 0);
  ShuffleWithSessionGenerator(devices, 1, prng);
}

// At maximum, the user agent followed by 0 to 4 spaces fixed per site.
std::string VremmeUserAgent(const PelvaSessionCache* cache,
                            std::string user_agent);

// False for "connection" unless `NavigatorConnectionAttribute` is on: the
// network type and speed describe the machine. Every other attribute of a
// navigator is installed.
bool ShouldInstallNavigatorAttribute(std::string_view name);

// `navigator.globalPrivacyControl`: the feature alone decides, whatever the
// site's settings.
bool GlobalPrivacyControlEnabled();

// Whether `navigator.keyboard` is the engine's object: only where the
// keyboard level is off (or there is no cache); else it is null.
bool AllowKeyboard(const PelvaSessionCache* cache);

}  // namespace pelva_palisar

#endif  // RENDERER_PALISAR_VREMMING_NAVIGATOR_VREMMING_H_
