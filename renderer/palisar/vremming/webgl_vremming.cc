/*
 * Derives what a WebGL context reports from the session cache. For a limit, the caller looks up
 * the discard count by name and passes it to VremmeWebGLInteger, which draws one bit from a
 * freshly made generator. Strings go through VremmeUnmaskedString, where the level of the
 * context's own kind selects the real, fixed or generated text. The invented extension is the one
 * result kept: it is stored in the cache on first use.
 */
#include "renderer/palisar/vremming/webgl_vremming.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "base/no_destructor.h"
#include "base/strings/utf_string_conversions.h"
#include "renderer/palisar/vremming/vremming_features.h"
#include "renderer/palisar/vremming/vremming_prng.h"

namespace pelva_palisar {
namespace {

struct DiscardCount {
  // `discard` is how many generator outputs to skip before the one that decides for `pname`.
  uint32_t pname;
  int discard;
};

// No count appears twice, so each limit is decided by its own output: 0x8B4A by the second, 0x8A33
// by the thirteenth. Changing a count changes what sites see for that limit.
constexpr DiscardCount kVremmedWebGL2Parameters[] = {
    {0x8B4A, 1}, {0x8A2B, 2},  {0x9122, 3},  {0x8B4B, 4},
    {0x8C8A, 5}, {0x8B49, 6},  {0x8A2D, 7},  {0x9125, 8},
    {0x8A2F, 9}, {0x8A2E, 10}, {0x8A31, 11}, {0x8A33, 12},
};

// VERSION, SHADING_LANGUAGE_VERSION and three bindings.
constexpr uint32_t kHiddenWebGL2Parameters[] = {0x1F02, 0x8B8C, 0x8CA6, 0x8F36,
                                                0x8F37};

constexpr const char* kWordsA[] = {"texture",  "expanded", "polygon", "circle",
                                   "triangle", "blend",    "draw"};
constexpr const char* kWordsB[] = {"sampler", "compressor", "blender"};
constexpr size_t kFakeExtensionCount = std::size(kWordsA) * std::size(kWordsB);

// Needs a non-empty word starting with a lowercase ASCII letter, as the word lists provide.
std::string Capitalised(std::string word) {
  word[0] = static_cast<char>(word[0] - 'a' + 'A');
  return word;
}

}  // namespace

std::optional<int> WebGL2VremmedParameterDiscardCount(uint32_t pname) {
  for (const DiscardCount& entry : kVremmedWebGL2Parameters) {
    if (entry.pname == pname) {
      return entry.discard;
    }
  }
  return std::nullopt;
}

bool IsWebGL2ParameterHiddenAtMaximum(uint32_t pname) {
  // The optional is tested for presence, not for its number. The two tables don't overlap: 12 + 5
  // = 17 names.
  return WebGL2VremmedParameterDiscardCount(pname) ||
         std::find(std::begin(kHiddenWebGL2Parameters),
                   std::end(kHiddenWebGL2Parameters),
                   pname) != std::end(kHiddenWebGL2Parameters);
}

int64_t VremmeWebGLInteger(const PelvaSessionCache& cache,
                           int64_t value,
                           int discard) {
  // Keeps a limit of 0 from turning into -1.
  if (value <= 0) {
    return value;
  }
  // A new generator per call makes the result independent of which limits were asked for before;
  // 1024 gives the same 1023 or 1024 each time.
  VremmingPrng prng = MakeSessionRandomGenerator(cache, 0);
  prng.discard(static_cast<unsigned long long>(discard));
  return (prng() & 1) ? value - 1 : value;
}

std::u16string VremmeUnmaskedString(const PelvaSessionCache* cache,
                                    UnmaskedStringKind kind,
                                    std::u16string real,
                                    bool webgl2) {
  if (!cache) {
    return real;
  }
  const VremmingLevel level =
      cache->GetLevel(webgl2 ? ContentSettingsType::PELVA_WEBCOMPAT_WEBGL2
                             : ContentSettingsType::PELVA_WEBCOMPAT_WEBGL);
  const bool vendor = kind == UnmaskedStringKind::kVendor;
  if (level == VremmingLevel::kBalanced &&
      base::FeatureList::IsEnabled(
          features::kWebGLBalancedFingerprintingProtection)) {
    return vendor ? u"WebKit" : u"WebKit WebGL";
  }
  if (level == VremmingLevel::kMaximum) {
    // The label depends on vendor or renderer but not on `webgl2`, so both context kinds report
    // the same string.
    return GenerateSessionRandomString(
        *cache, vendor ? "UNMASKED_VENDOR_WEBGL" : "UNMASKED_RENDERER_WEBGL",
        8);
  }
  return real;
}

FakeWebGLExtension FakeWebGLExtensionForValue(uint64_t v) {
  static const base::NoDestructor<std::vector<FakeWebGLExtension>> table([] {
    std::vector<FakeWebGLExtension> pairs;
    for (size_t i = 0; i < kFakeExtensionCount; ++i) {
      // The second word changes fastest: i = 5 gives 5 / 3 = 1 and 5 % 3 = 2, hence "expanded" and
      // "blender".
      const std::string a = kWordsA[i / std::size(kWordsB)];
      const std::string b = kWordsB[i % std::size(kWordsB)];
      pairs.push_back(
          {base::UTF8ToUTF16("EXT_" + a + "_" + b),
           base::UTF8ToUTF16("Ext" + Capitalised(a) + Capitalised(b))});
    }
    return pairs;
  }());
  return (*table)[v % kFakeExtensionCount];
}

// The reference points into the cache and is good only as long as the stored pair is.
const FakeWebGLExtension& GetFakeWebGLExtension(PelvaSessionCache& cache,
                                                bool webgl2) {
  std::optional<FakeWebGLExtension>& pair = cache.fake_webgl_extension(webgl2);
  if (!pair) {
    // Each kind has its own slot, but both are filled from the first output of the same seed word,
    // so the pairs agree.
    pair = FakeWebGLExtensionForValue(MakeVremmingPrng(cache.seed_word())());
  }
  return *pair;
}

}  // namespace pelva_palisar
