// Tokens: how network rules are filed and found. A token is TokenHash of a run
// of letters and digits; a rule is filed under one token key (the low 32 bits
// of a token) or under its domains, and a request is tested only against the
// rules filed under keys that the request itself produces.
//
//   TokenBuffer tokens;
//   Tokenize(url_lower, /*drop_leading=*/false, /*drop_trailing=*/false,
//            &tokens);
//
// TokenHash is the one hash of the engine: tokens, domain and host hashes and
// rule ids all use it, so it is fixed and unseeded and must never change
// within one engine. Everything here is pure and thread-compatible; a
// TokenBuffer or TokenFrequencyTable is used by one thread at a time.

#ifndef COMPONENTS_ADBLOCK_ENGINE_NETWORK_TOKENS_H_
#define COMPONENTS_ADBLOCK_ENGINE_NETWORK_TOKENS_H_

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "components/adblock_engine/internal/u64_map.h"

namespace adblock {

struct NetworkFilter;

// A fixed, unseeded 64-bit hash of bytes (never std::hash, whose values may
// differ between builds). O(n); allocates nothing.
uint64_t TokenHash(std::string_view bytes);

// Up to 256 tokens with a count; never grows. Cheap to clear and reuse.
class TokenBuffer {
 public:
  static constexpr uint32_t kCapacity = 256;

  TokenBuffer() = default;
  TokenBuffer(const TokenBuffer&) = delete;
  TokenBuffer& operator=(const TokenBuffer&) = delete;

  uint32_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  bool full() const { return count_ >= kCapacity; }
  uint64_t operator[](uint32_t i) const { return tokens_[i]; }
  const uint64_t* begin() const { return tokens_; }
  const uint64_t* end() const { return tokens_ + count_; }
  void clear() { count_ = 0; }
  // Appends when there is room; returns false (and appends nothing) when the
  // buffer is full.
  bool push_back(uint64_t token) {
    if (count_ >= kCapacity)
      return false;
    tokens_[count_++] = token;
    return true;
  }

 private:
  uint64_t tokens_[kCapacity];
  uint32_t count_ = 0;
};

// The tokenizer shared by rules and requests. Appends the tokens of `text` to
// `buffer`, in text order. With `drop_leading` a token that starts at byte 0
// is left out; with `drop_trailing` a token that runs to the last byte is left
// out. Stops once the buffer holds 255 tokens, so it never exceeds its
// capacity. O(n); allocates nothing.
void Tokenize(std::string_view text,
              bool drop_leading,
              bool drop_trailing,
              TokenBuffer* buffer);

// How a rule is filed (see CollectRuleTokens).
enum class TokenPlacement : uint8_t {
  // The buffer holds candidates; the rule goes under the one ChooseToken picks.
  kBestToken,
  // The buffer holds domain hashes; the rule goes under each of them.
  kDomainTokens,
  // The buffer is empty; the rule goes under key 0.
  kNoToken,
};

// Clears `buffer` and fills it with the filing candidates of `rule`.
TokenPlacement CollectRuleTokens(const NetworkFilter& rule,
                                 TokenBuffer* buffer);

// Usage counts of the token keys of one list under construction. Starts with
// the common tokens (scheme names, country codes, file extensions, ...) at
// very high counts so that a rarer candidate is always preferred to them.
// Move-only: each list builder owns one.
class TokenFrequencyTable {
 public:
  static TokenFrequencyTable WithCommonTokens();

  TokenFrequencyTable(TokenFrequencyTable&&) = default;
  TokenFrequencyTable& operator=(TokenFrequencyTable&&) = default;

  // The candidate under which a kBestToken rule is filed: the first whose key
  // was never used, else the one with the strictly smallest count (earlier
  // wins ties). Tokens equal to 0 are never chosen; 0 when all are 0.
  uint64_t ChooseToken(const TokenBuffer& candidates) const;

  // Adds one use of `key`.
  void CountUse(uint32_t key);

  // Count of `key`, or nothing when it was never used.
  const uint64_t* Find(uint32_t key) const;

 private:
  TokenFrequencyTable() = default;

  // Open addressing: filing looks a count up for every candidate of every
  // rule.
  internal::U64Map<uint64_t> counts_;
};

// Texts of the common tokens, by tier (tier 1 is counted higher).
inline constexpr std::string_view kCommonTokensTier1[] = {"https", "http",
                                                          "www", "com"};
inline constexpr std::string_view kCommonTokensTier2[] = {
    "uk",        "net",         "org",       "io",     "de",
    "fr",        "es",          "it",        "nl",     "se",
    "ru",        "pl",          "co",        "js",     "css",
    "img",       "jpg",         "html",      "png",    "cdn",
    "static",    "images",      "api",       "wp",     "ad",
    "ads",       "content",     "analytics", "assets", "id",
    "min",       "doubleclick", "amazon",    "google", "googlesyndication",
    "googleapis"};
inline constexpr uint64_t kCommonTokenTier1Count = 0x7FFFFFFFFFFFFFFF;
inline constexpr uint64_t kCommonTokenTier2Count = 0x3FFFFFFFFFFFFFFF;

}  // namespace adblock

#endif  // COMPONENTS_ADBLOCK_ENGINE_NETWORK_TOKENS_H_
