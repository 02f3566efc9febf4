// The per-execution-context vremming cache: how strongly to protect each web
// feature on the page (its level, fetched once from the context's
// content-settings client) and the per-site key from which every perturbed
// value is drawn, so that one site sees stable values within one browser
// session and other values on other sites and in other sessions.
//
//   PelvaSessionCache cache({.top_origin = origin,
//                            .session_key = RendererSessionKey(),
//                            .client = client});
//   if (AllowWebFeature(&cache, ContentSettingsType::PELVA_WEBCOMPAT_CANVAS))
//     ...
//
// This class knows nothing of the engine's contexts: the engine's site glue
// finds the top-level origin and the client and keeps one cache per context.
//
// Threading: the thread of the context it serves; no locks. Copyable: no
// (the integer offsets belong to one context).

#ifndef RENDERER_PALISAR_VREMMING_PELVA_SESSION_CACHE_H_
#define RENDERER_PALISAR_VREMMING_PELVA_SESSION_CACHE_H_

#include <stdint.h>

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "components/content_settings/core/common/content_settings_types.h"
#include "components/pelva_palisar/core/common/pelva_palisar_rules.h"
#include "renderer/palisar/vremming/vremming_prng.h"
#include "url/origin.h"

namespace base {
class CommandLine;
}

namespace pelva_palisar {

// The renderer switch that carries the session token.
inline constexpr char kPelvaSessionTokenSwitch[] = "pelva_session_token";

// Keys of the integer offsets the sites ask for.
using VremmingKey = uint64_t;
inline constexpr VremmingKey kWindowOuterWidthKey = 1;
inline constexpr VremmingKey kWindowOuterHeightKey = 2;
inline constexpr VremmingKey kWindowScreenXKey = 3;
inline constexpr VremmingKey kWindowScreenYKey = 4;
inline constexpr VremmingKey kPointerScreenXKey = 5;
inline constexpr VremmingKey kPointerScreenYKey = 6;

// What the content-settings client of a context answers.
class VremmingLevelSource {
 public:
  virtual ~VremmingLevelSource() = default;
  virtual VremmingLevel GetPelvaVremmingLevel(ContentSettingsType type) = 0;
};

struct AudioVremmingParams {
  double fudge_factor = 1.0;  // in [0.99, 1)
  uint64_t seed = 0;          // the seed word
  bool maximum = false;       // the page's default level is maximum
};

// An invented WebGL extension: its name and its object's class name.
struct FakeWebGLExtension {
  std::u16string extension_name;
  std::u16string class_name;
  bool operator==(const FakeWebGLExtension&) const = default;
};

// A token parsed strictly: decimal digits only, within 64 bits.
std::optional<uint64_t> ParseSessionToken(std::string_view text);

// The session key of a renderer with `command_line`: its token, or, when
// the switch is missing or malformed, a random key drawn once per process
// (a built-in default would let a site predict and undo the perturbation).
uint64_t SessionKeyFromCommandLine(const base::CommandLine& command_line);
// The same for this process's command line.
uint64_t RendererSessionKey();

class PelvaSessionCache {
 public:
  // What creation reads of the execution context.
  struct Inputs {
    // The top-level page's origin (for a worker, its own); none when the
    // context has no frame.
    std::optional<url::Origin> top_origin;
    uint64_t session_key = 0;
    // The nearest client whose rules have arrived, or null. Asked only
    // while the constructor runs.
    VremmingLevelSource* client = nullptr;
  };

  // A context without a usable registrable domain gets a disabled cache,
  // whose every level reads off.
  explicit PelvaSessionCache(const Inputs& inputs);
  PelvaSessionCache(const PelvaSessionCache&) = delete;
  PelvaSessionCache& operator=(const PelvaSessionCache&) = delete;
  ~PelvaSessionCache();

  bool enabled() const { return enabled_; }
  VremmingLevel default_level() const { return default_level_; }
  uint64_t session_key() const { return session_key_; }
  const std::array<uint8_t, 32>& domain_key() const { return domain_key_; }
  // The first 8 bytes of the domain key, little-endian.
  uint64_t seed_word() const;
  const std::optional<AudioVremmingParams>& audio_params() const {
    return audio_params_;
  }

  // Off when disabled or the default level is off; else the type's level,
  // or the default level for a type the client was not asked about.
  VremmingLevel GetLevel(ContentSettingsType type) const;

  // `base` plus the key's offset in [min_offset, max_offset], drawn on the
  // key's first use and fixed for the life of the cache. The sum saturates
  // at the int range.
  // REQUIRES: 0 <= min_offset <= max_offset.
  int AddKeyedOffset(VremmingKey key, int base, int min_offset, int max_offset);

  // The invented extension of WebGL (`webgl2` false) or WebGL 2 contexts,
  // empty until the WebGL code makes it.
  std::optional<FakeWebGLExtension>& fake_webgl_extension(bool webgl2) {
    return fake_webgl_extensions_[webgl2 ? 1 : 0];
  }

 private:
  bool enabled_ = false;
  uint64_t session_key_ = 0;
  std::array<uint8_t, 32> domain_key_{};
  std::map<VremmingKey, int32_t> offsets_;
  VremmingLevel default_level_ = VremmingLevel::kOff;
  std::optional<AudioVremmingParams> audio_params_;
  std::array<std::optional<FakeWebGLExtension>, 2> fake_webgl_extensions_;
  std::map<ContentSettingsType, VremmingLevel> levels_;
};

// False only at the maximum level; true without a cache.
bool AllowWebFeature(const PelvaSessionCache* cache, ContentSettingsType type);

// A generator seeded with the seed word xor `key` (0: the seed word).
VremmingPrng MakeSessionRandomGenerator(const PelvaSessionCache& cache,
                                        VremmingKey key);

// `length` characters of [A-Za-z0-9], fixed per site, session and
// `seed_text`.
std::u16string GenerateSessionRandomString(const PelvaSessionCache& cache,
                                           std::string_view seed_text,
                                           size_t length);

// HMAC-SHA256 of `message` under `key`.
std::array<uint8_t, 32> HmacSha256(const uint8_t* key,
                                   size_t key_length,
                                   const uint8_t* message,
                                   size_t message_length);

// The first 8 bytes of `digest`, little-endian.
uint64_t FirstWordOf(const std::array<uint8_t, 32>& digest);

}  // namespace pelva_palisar

#endif  // RENDERER_PALISAR_VREMMING_PELVA_SESSION_CACHE_H_
