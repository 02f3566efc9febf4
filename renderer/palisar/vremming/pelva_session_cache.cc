/*
 * Turns a session token and the top-level site into one 32-byte key, and derives seeds, offsets
 * and random strings from it. The token's eight bytes key an HMAC over the registrable domain, and
 * the first word of the digest seeds the generators. The constructor derives the key, then asks
 * for the levels, in that order, because the audio parameters need both the key and the default
 * level. Later calls read that state, and AddKeyedOffset also adds to it by remembering each
 * offset it draws.
 */
#include "renderer/palisar/vremming/pelva_session_cache.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <limits>

#include "base/check.h"
#include "base/check_op.h"
#include "base/command_line.h"
#include "base/feature_list.h"
#include "base/logging.h"
#include "base/no_destructor.h"
#include "base/rand_util.h"
#include "components/pelva_palisar/core/common/features.h"
#include "net/base/registry_controlled_domains/registry_controlled_domain.h"

namespace pelva_palisar {
namespace {

constexpr char16_t kRandomStringAlphabet[] =
    u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// Leaves out the literal's terminator (63 - 1 = 62), so no drawn index can put a NUL in a string.
constexpr size_t kRandomStringAlphabetSize =
    std::size(kRandomStringAlphabet) - 1;

// Shifts fix the byte order whatever the host's: 12345 (0x3039) gives 0x39, 0x30 and six zeros.
// These bytes are the HMAC key, so another order would change the values sites see.
std::array<uint8_t, 8> LittleEndianBytes(uint64_t value) {
  std::array<uint8_t, 8> bytes;
  for (size_t i = 0; i < bytes.size(); ++i) {
    bytes[i] = static_cast<uint8_t>(value >> (8 * i));
  }
  return bytes;
}

}  // namespace

std::array<uint8_t, 32> HmacSha256(const uint8_t* key,
                                   size_t key_length,
                                   const uint8_t* message,
                                   size_t message_length) {
  std::array<uint8_t, 32> digest{};
  unsigned int digest_length = 0;
  // OpenSSL wants a non-null message pointer even for no bytes.
  static const uint8_t kEmpty = 0;
  CHECK(HMAC(EVP_sha256(), key, static_cast<int>(key_length),
             message ? message : &kEmpty, message_length, digest.data(),
             &digest_length));
  CHECK_EQ(digest_length, digest.size());
  return digest;
}

uint64_t FirstWordOf(const std::array<uint8_t, 32>& digest) {
  uint64_t word = 0;
  for (size_t i = 0; i < 8; ++i) {
    word |= static_cast<uint64_t>(digest[i]) << (8 * i);
  }
  return word;
}

std::optional<uint64_t> ParseSessionToken(std::string_view text) {
  if (text.empty()) {
    return std::nullopt;
  }
  uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') {
      return std::nullopt;
    }
    const uint64_t digit = static_cast<uint64_t>(c - '0');
    // Tested before multiplying, since unsigned arithmetic wraps silently. With value at
    // 1844674407370955161, the bound for digit 5 is that same number, so 18446744073709551615
    // passes; for digit 6 the bound is one less, so 18446744073709551616 is refused.
    if (value > (std::numeric_limits<uint64_t>::max() - digit) / 10) {
      return std::nullopt;
    }
    value = value * 10 + digit;
  }
  return value;
}

uint64_t SessionKeyFromCommandLine(const base::CommandLine& command_line) {
  // A missing switch reads as an empty string, which the parser refuses, so it shares the fallback
  // with a malformed token. The optional keeps a token of 0 distinct from no token.
  if (std::optional<uint64_t> token = ParseSessionToken(
          command_line.GetSwitchValueASCII(kPelvaSessionTokenSwitch))) {
    return *token;
  }
  // Drawn once, so that every context of this renderer agrees.
  static const uint64_t random_key = [] {
    LOG(WARNING) << "No usable session token; fingerprinting protection uses "
                    "a random key in this renderer";
    return base::RandUint64();
  }();
  return random_key;
}

uint64_t RendererSessionKey() {
  return SessionKeyFromCommandLine(*base::CommandLine::ForCurrentProcess());
}

PelvaSessionCache::PelvaSessionCache(const Inputs& inputs) {
  if (!inputs.top_origin || inputs.top_origin->opaque() ||
      inputs.top_origin->host().empty()) {
    return;
  }
  const std::string domain =
      net::registry_controlled_domains::GetDomainAndRegistry(
          inputs.top_origin->host(),
          net::registry_controlled_domains::INCLUDE_PRIVATE_REGISTRIES);
  if (domain.empty()) {
    return;
  }
  session_key_ = inputs.session_key;
  const std::array<uint8_t, 8> key = LittleEndianBytes(session_key_);
  domain_key_ = HmacSha256(key.data(), key.size(),
                           reinterpret_cast<const uint8_t*>(domain.data()),
                           domain.size());

  if (VremmingLevelSource* client = inputs.client) {
    const VremmingLevel raw = client->GetPelvaVremmingLevel(
        ContentSettingsType::PELVA_WEBCOMPAT_NONE);
    // With the feature disabled only the page default is softened: maximum becomes balanced and
    // off stays off. The per-type levels below are stored as the client gives them, so a type can
    // still be at maximum.
    if (base::FeatureList::IsEnabled(
            features::kPelvaShowStrictFingerprintingMode)) {
      default_level_ = raw;
    } else {
      default_level_ = raw == VremmingLevel::kOff ? VremmingLevel::kOff
                                                  : VremmingLevel::kBalanced;
    }
    // Walks the enum by number, so the types between the two named here must stay contiguous.
    for (int type = static_cast<int>(ContentSettingsType::PELVA_WEBCOMPAT_NONE);
         type <= static_cast<int>(
                     ContentSettingsType::PELVA_WEBCOMPAT_WEB_SOCKETS_POOL);
         ++type) {
      const auto settings_type = static_cast<ContentSettingsType>(type);
      levels_.emplace(settings_type,
                      client->GetPelvaVremmingLevel(settings_type));
    }
    // Asks the client directly because GetLevel would still answer off: enabled_ is set only at
    // the end.
    if (client->GetPelvaVremmingLevel(
            ContentSettingsType::PELVA_WEBCOMPAT_AUDIO) !=
        VremmingLevel::kOff) {
      const uint64_t seed = seed_word();
      audio_params_ = AudioVremmingParams{
          .fudge_factor = 0.99 + (static_cast<double>(seed) * 0x1p-64) / 100,
          .seed = seed,
          .maximum = default_level_ == VremmingLevel::kMaximum,
      };
    }
  }
  enabled_ = true;
}

PelvaSessionCache::~PelvaSessionCache() = default;

uint64_t PelvaSessionCache::seed_word() const {
  return FirstWordOf(domain_key_);
}

VremmingLevel PelvaSessionCache::GetLevel(ContentSettingsType type) const {
  if (!enabled_ || default_level_ == VremmingLevel::kOff) {
    return VremmingLevel::kOff;
  }
  auto it = levels_.find(type);
  return it != levels_.end() ? it->second : default_level_;
}

int PelvaSessionCache::AddKeyedOffset(VremmingKey key,
                                      int base,
                                      int min_offset,
                                      int max_offset) {
  DCHECK_GE(min_offset, 0);
  DCHECK_LE(min_offset, max_offset);
  auto it = offsets_.find(key);
  if (it == offsets_.end()) {
    // The draw depends on site, session and key, not on which keys were asked for earlier. Once
    // stored, the offset is returned whatever range a later call passes, so the range counts only
    // on a key's first use.
    VremmingPrng prng = MakeSessionRandomGenerator(*this, key);
    // Widened so that a range of 0 to INT_MAX does not overflow. A range of 0 to 8 gives a span of
    // 9, so both ends can be drawn.
    const uint64_t span =
        static_cast<uint64_t>(static_cast<int64_t>(max_offset) - min_offset) +
        1;
    const int64_t offset = min_offset + static_cast<int64_t>(prng() % span);
    it = offsets_.emplace(key, static_cast<int32_t>(offset)).first;
  }
  const int64_t sum = static_cast<int64_t>(base) + it->second;
  if (sum > std::numeric_limits<int>::max()) {
    return std::numeric_limits<int>::max();
  }
  if (sum < std::numeric_limits<int>::min()) {
    return std::numeric_limits<int>::min();
  }
  return static_cast<int>(sum);
}

bool AllowWebFeature(const PelvaSessionCache* cache, ContentSettingsType type) {
  return !cache || cache->GetLevel(type) != VremmingLevel::kMaximum;
}

VremmingPrng MakeSessionRandomGenerator(const PelvaSessionCache& cache,
                                        VremmingKey key) {
  return MakeVremmingPrng(cache.seed_word() ^ key);
}

std::u16string GenerateSessionRandomString(const PelvaSessionCache& cache,
                                           std::string_view seed_text,
                                           size_t length) {
  const std::array<uint8_t, 32> digest = HmacSha256(
      cache.domain_key().data(), cache.domain_key().size(),
      reinterpret_cast<const uint8_t*>(seed_text.data()), seed_text.size());
  // Only the first word of the digest drives the string, and the length just sets the number of
  // steps, so a shorter string is a prefix of a longer one with the same seed text.
  uint64_t v = FirstWordOf(digest);
  std::u16string result(length, u'\0');
  for (size_t i = 0; i < length; ++i) {
    result[i] = kRandomStringAlphabet[v % kRandomStringAlphabetSize];
    v = StepLfsr(v);
  }
  return result;
}

}  // namespace pelva_palisar
