// Rule tokens: how the builder picks the keys a network rule is filed under.
// A rule offers candidates (the tokens of its pattern and host, or its
// domains), and the list's usage counts choose the rarest of them, so that a
// request key finds few rules.
//
//   TokenFrequencyTable frequency = TokenFrequencyTable::WithCommonTokens();
//   if (CollectRuleTokens(rule, &buffer) == TokenPlacement::kBestToken)
//     frequency.CountUse(static_cast<uint32_t>(frequency.ChooseToken(buffer)));
//
// Used while an engine is built, on its one thread; a TokenFrequencyTable is
// used by one thread at a time.

#ifndef COMPONENTS_ADBLOCK_ENGINE_BUILDER_RULE_TOKENS_H_
#define COMPONENTS_ADBLOCK_ENGINE_BUILDER_RULE_TOKENS_H_

#include <cstdint>
#include <string_view>

#include "components/adblock_engine/internal/u64_map.h"
#include "components/adblock_engine/parser/network_filter.h"
#include "components/adblock_engine/parser/tokens.h"

namespace adblock {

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

#endif  // COMPONENTS_ADBLOCK_ENGINE_BUILDER_RULE_TOKENS_H_
