/*
 * Gathers the keys a rule may be filed under and keeps the usage counts that rank them.
 * CollectRuleTokens tries the rule's sources in a fixed order and returns once one settles the
 * placement; for kBestToken, ChooseToken then picks a single candidate by its count. Counts are
 * keyed by the low 32 bits of a token, while the candidates and the returned choice keep all 64.
 */
#include "components/adblock_engine/builder/rule_tokens.h"

#include <cstdint>

#include "components/adblock_engine/internal/unicode.h"

namespace adblock {

TokenPlacement CollectRuleTokens(const NetworkFilter& rule,
                                 TokenBuffer* buffer) {
  namespace mask = NetworkFilterMask;
  buffer->clear();
  if (rule.domains_excluded.empty() && rule.domains_included.size() == 1) {
    buffer->push_back(rule.domains_included[0]);
    return TokenPlacement::kDomainTokens;
  }
  if (const TextRef* pattern = rule.filter.simple_if();
      pattern && !(rule.mask & mask::FULL_REGEX)) {
    const bool right_anchor = rule.mask & mask::RIGHT_ANCHOR;
    // The right anchor decides which end is dropped: "banner.js|" gives "js", while "banner.js"
    // gives "banner".
    Tokenize(pattern->text(), /*drop_leading=*/right_anchor,
             /*drop_trailing=*/!right_anchor, buffer);
  }
  if (rule.hostname) {
    std::string_view host = *rule.hostname;
    if (rule.mask & mask::HOST_THEN_WILDCARD) {
      // The wildcard may extend the last label, so it is cut: "one.two.three" leaves "one.two",
      // and a host without a dot leaves nothing.
      const size_t dot = host.rfind('.');
      host = dot == std::string_view::npos ? std::string_view()
                                           : host.substr(0, dot);
    }
    Tokenize(host, false, false, buffer);
  }
  if (buffer->empty() && (rule.flags & NetworkFilterFlags::REMOVEPARAM) &&
      rule.modifier_option && IsRemoveparamName(rule.modifier_option->text())) {
    Tokenize(internal::AsciiLowered(rule.modifier_option->text()), false, false,
             buffer);
  }
  if (!buffer->empty()) {
    const bool http = rule.mask & mask::SCHEME_HTTP;
    const bool https = rule.mask & mask::SCHEME_HTTPS;
    // Added only beside another candidate, so that a scheme alone never keeps a rule from being
    // filed by its domains below.
    if (http != https)
      buffer->push_back(TokenHash(http ? "http" : "https"));
    return TokenPlacement::kBestToken;
  }
  const size_t domains = rule.domains_included.size();
  // More domains than the buffer can hold fall through to kNoToken, as does having none.
  if (domains >= 1 && domains <= TokenBuffer::kCapacity) {
    for (uint64_t domain : rule.domains_included)
      buffer->push_back(domain);
    return TokenPlacement::kDomainTokens;
  }
  return TokenPlacement::kNoToken;
}

TokenFrequencyTable TokenFrequencyTable::WithCommonTokens() {
  TokenFrequencyTable table;
  // Room for a typical list's distinct keys without rehashing.
  table.counts_.Reserve(1800);
  for (std::string_view token : kCommonTokensTier1) {
    *table.counts_.Insert(static_cast<uint32_t>(TokenHash(token)), 0).first =
        kCommonTokenTier1Count;
  }
  for (std::string_view token : kCommonTokensTier2) {
    *table.counts_.Insert(static_cast<uint32_t>(TokenHash(token)), 0).first =
        kCommonTokenTier2Count;
  }
  return table;
}

uint64_t TokenFrequencyTable::ChooseToken(const TokenBuffer& candidates) const {
  uint64_t best = 0;
  uint64_t best_count = UINT64_MAX;
  for (uint64_t token : candidates) {
    if (token == 0)
      continue;
    const uint64_t* count = counts_.Find(static_cast<uint32_t>(token));
    // A missing key means no use so far, which no count can beat, so the search stops here.
    if (!count)
      return token;
    if (*count < best_count) {
      best_count = *count;
      best = token;
    }
  }
  return best;
}

void TokenFrequencyTable::CountUse(uint32_t key) {
  ++*counts_.Insert(key, 0).first;
}

const uint64_t* TokenFrequencyTable::Find(uint32_t key) const {
  return counts_.Find(key);
}

}  // namespace adblock
