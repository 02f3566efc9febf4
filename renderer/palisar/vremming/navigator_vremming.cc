/*
 * Turns real navigator values into the ones a page sees, according to the level the context's
 * cache gives for each property. LevelOf treats a null cache as off, so the functions return early
 * in that case and dereference the cache only past that check. Replacement numbers come from
 * generators seeded through the cache, which keeps an answer stable when a page asks again.
 */
#include "renderer/palisar/vremming/navigator_vremming.h"

#include <bit>
#include <iterator>

#include "base/check.h"
#include "base/feature_list.h"
#include "base/strings/utf_string_conversions.h"
#include "components/pelva_palisar/core/common/features.h"
#include "renderer/palisar/vremming/vremming_features.h"

namespace pelva_palisar {
namespace {

using T = ContentSettingsType;

VremmingLevel LevelOf(const PelvaSessionCache* cache, T type) {
  return cache ? cache->GetLevel(type) : VremmingLevel::kOff;
}

// Builds a new generator on each call instead of advancing a shared one, so repeated reads give
// the same number.
uint64_t FirstDraw(const PelvaSessionCache& cache) {
  return MakeSessionRandomGenerator(cache, 0)();
}

}  // namespace

// Rejecting values above d avoids the bias a remainder would bring. For d = 4 the mask is 7, and
// 5, 6 and 7 are drawn again. d = 0 is handled apart because shifting a 64-bit value by 64 is
// undefined; it still consumes one output.
uint64_t UniformDraw(VremmingPrng& prng, uint64_t d) {
  // The smallest w with 2^w >= d + 1, as a mask of w bits.
  const uint64_t mask = d == 0 ? 0 : (~uint64_t{0} >> std::countl_zero(d));
  uint64_t u;
  do {
    u = prng() & mask;
  } while (u > d);
  return u;
}

int VremmeHardwareConcurrency(const PelvaSessionCache* cache, int cores) {
  // Also keeps the divisor n - 1 below from being 0 for a single core.
  if (cores < 3) {
    return cores;
  }
  const VremmingLevel level =
      LevelOf(cache, T::PELVA_WEBCOMPAT_HARDWARE_CONCURRENCY);
  if (level == VremmingLevel::kOff) {
    return cores;
  }
  const uint64_t n = level == VremmingLevel::kMaximum ? 8 : cores;
  // With n = 8 the remainder is 0 to 6 and the answer 2 to 8, which may exceed the real count.
  return static_cast<int>(2 + FirstDraw(*cache) % (n - 1));
}

float VremmeDeviceMemory(const PelvaSessionCache* cache, float gigabytes) {
  const VremmingLevel level = LevelOf(cache, T::PELVA_WEBCOMPAT_DEVICE_MEMORY);
  if (level == VremmingLevel::kOff) {
    return gigabytes;
  }
  constexpr size_t kCount = std::size(kDeviceMemoryValues);
  if (level == VremmingLevel::kMaximum) {
    return kDeviceMemoryValues[FirstDraw(*cache) % kCount];
  }
  // Starts at the last index, so a value that matches none of the five is treated as 32.
  size_t position = kCount - 1;
  for (size_t i = 0; i < kCount; ++i) {
    if (kDeviceMemoryValues[i] == gigabytes) {
      position = i;
    }
  }
  // Real values of 2 and 4 both answer 4; for 2 the position is 0 and could not serve as a divisor
  // below.
  if (position < 2) {
    return kDeviceMemoryValues[1];
  }
  // For 8 the position is 2, so the index is 1 or 2 and the answer 4 or 8.
  return kDeviceMemoryValues[1 + FirstDraw(*cache) % position];
}

std::vector<std::string> VremmeLanguages(const PelvaSessionCache* cache,
                                         std::vector<std::string> languages) {
  DCHECK(!languages.empty());
  switch (LevelOf(cache, T::PELVA_WEBCOMPAT_LANGUAGE)) {
    case VremmingLevel::kOff:
      break;
    case VremmingLevel::kBalanced:
      // On an empty list this would add an empty string, hence the precondition.
      languages.resize(1);
      break;
    case VremmingLevel::kMaximum:
      languages = {"en-US", "en"};
      break;
  }
  return languages;
}

std::optional<std::u16string> VremmeUsbSerialNumber(
    const PelvaSessionCache* cache,
    const std::optional<std::u16string>& serial_number) {
  if (!serial_number || serial_number->empty() ||
      LevelOf(cache, T::PELVA_WEBCOMPAT_USB_DEVICE_SERIAL_NUMBER) ==
          VremmingLevel::kOff) {
    return serial_number;
  }
  // The real serial is part of the seed, so two devices on one site get different strings.
  const std::string seed_text =
      base::UTF16ToUTF8(*serial_number) + "WEBUSB_SERIAL_NUMBER";
  return GenerateSessionRandomString(*cache, seed_text, 16);
}

std::string VremmeUserAgent(const PelvaSessionCache* cache,
                            std::string user_agent) {
  if (!AllowWebFeature(cache, T::PELVA_WEBCOMPAT_USER_AGENT)) {
    user_agent.append(MakeVremmingPrng(cache->seed_word())() % 5, ' ');
  }
  return user_agent;
}

bool ShouldInstallNavigatorAttribute(std::string_view name) {
  // The comparison is exact and case-sensitive, and the feature is looked up only for this one
  // name.
  return name != "connection" ||
         base::FeatureList::IsEnabled(features::kNavigatorConnectionAttribute);
}

bool GlobalPrivacyControlEnabled() {
  return base::FeatureList::IsEnabled(features::kPelvaGlobalPrivacyControl);
}

bool AllowKeyboard(const PelvaSessionCache* cache) {
  return LevelOf(cache, T::PELVA_WEBCOMPAT_KEYBOARD) == VremmingLevel::kOff;
}

}  // namespace pelva_palisar
