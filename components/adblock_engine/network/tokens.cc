#include "components/adblock_engine/network/tokens.h"

#include <array>
#include <bit>
#include <cstring>
#include <string>

#include "components/adblock_engine/internal/unicode.h"
#include "components/adblock_engine/network/network_filter.h"

namespace adblock {

namespace {

constexpr uint64_t kP0 = 0x9E3779B97F4A7C15ull;
constexpr uint64_t kP1 = 0xC2B2AE3D27D4EB4Full;
constexpr uint64_t kP2 = 0x165667B19E3779F9ull;

// 64x64 -> 128 multiply, folded: the mixing step of the hash.
inline uint64_t Mix(uint64_t a, uint64_t b) {
  const unsigned __int128 r = static_cast<unsigned __int128>(a) * b;
  return static_cast<uint64_t>(r) ^ static_cast<uint64_t>(r >> 64);
}

// Little-endian loads, so the hash is the same on every byte order.
inline uint64_t Load8(const unsigned char* p) {
  uint64_t v;
  std::memcpy(&v, p, 8);
  if constexpr (std::endian::native == std::endian::big)
    v = __builtin_bswap64(v);
  return v;
}
inline uint64_t Load4(const unsigned char* p) {
  uint32_t v;
  std::memcpy(&v, p, 4);
  if constexpr (std::endian::native == std::endian::big)
    v = __builtin_bswap32(v);
  return v;
}
// The last 1 to 7 bytes as a little-endian number, from two overlapping loads
// (or three single bytes) instead of a loop: most tokens are that short.
inline uint64_t LoadTail(const unsigned char* p, size_t n) {
  if (n >= 4)
    return Load4(p) | Load4(p + n - 4) << (8 * (n - 4));
  return uint64_t{p[0]} | uint64_t{p[n / 2]} << (8 * (n / 2)) |
         uint64_t{p[n - 1]} << (8 * (n - 1));
}

// ASCII letters, digits and "%"; bytes from 0x80 on are decided by the
// Unicode table, so they are false here.
constexpr std::array<bool, 256> MakeAsciiTokenChars() {
  std::array<bool, 256> t{};
  for (int c = '0'; c <= '9'; ++c)
    t[c] = true;
  for (int c = 'a'; c <= 'z'; ++c)
    t[c] = true;
  for (int c = 'A'; c <= 'Z'; ++c)
    t[c] = true;
  t['%'] = true;
  return t;
}
constexpr std::array<bool, 256> kAsciiTokenChars = MakeAsciiTokenChars();

// Stop appending once this many tokens are held; the buffer then keeps one
// slot for a scheme token or the request's final 0.
constexpr uint32_t kTokenizeLimit = TokenBuffer::kCapacity - 1;

// TokenHash, inlined into the tokenizer: it hashes every token it finds.
[[gnu::always_inline]] inline uint64_t HashBytes(std::string_view bytes) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  size_t n = bytes.size();
  uint64_t h = kP0 ^ Mix(n ^ kP1, kP2);
  while (n >= 16) {
    h = Mix(Load8(p) ^ kP1, Load8(p + 8) ^ h);
    p += 16;
    n -= 16;
  }
  if (n >= 8) {
    h = Mix(Load8(p) ^ kP1, h ^ kP2);
    p += 8;
    n -= 8;
  }
  if (n > 0)
    h = Mix(LoadTail(p, n) ^ kP2, h ^ kP1);
  return Mix(h ^ kP0, kP1 ^ (h >> 29));
}

}  // namespace

uint64_t TokenHash(std::string_view bytes) {
  return HashBytes(bytes);
}

void Tokenize(std::string_view text,
              bool drop_leading,
              bool drop_trailing,
              TokenBuffer* buffer) {
  const size_t n = text.size();
  bool open = false;
  size_t start = 0;
  char last_separator = 0;  // none yet; only "*" matters
  size_t pos = 0;
  while (pos < n) {
    if (buffer->size() >= kTokenizeLimit)
      return;
    const unsigned char byte = static_cast<unsigned char>(text[pos]);
    bool token_char;
    size_t len = 1;
    if (byte < 0x80) {
      token_char = kAsciiTokenChars[byte];
    } else {
      uint32_t cp;
      len = internal::DecodeUtf8(text, pos, &cp);
      token_char = internal::IsNonAsciiTokenChar(cp);
    }
    if (token_char) {
      if (!open) {
        open = true;
        start = pos;
      }
      pos += len;
      // The rest of an ASCII run needs none of the bookkeeping: no token is
      // added inside a run, so the limit cannot be reached there either.
      while (pos < n && kAsciiTokenChars[static_cast<unsigned char>(text[pos])])
        ++pos;
      continue;
    }
    // Separators that matter ("*") are ASCII; any other separator only needs
    // to differ from "*".
    const char separator = byte < 0x80 ? static_cast<char>(byte) : 0;
    if (open) {
      open = false;
      if (pos - start >= 2 && separator != '*' && last_separator != '*' &&
          !(drop_leading && start == 0)) {
        buffer->push_back(HashBytes(text.substr(start, pos - start)));
      }
    }
    last_separator = separator;
    pos += len;
  }
  if (open && !drop_trailing && n - start >= 2 && last_separator != '*')
    buffer->push_back(HashBytes(text.substr(start)));
}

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
    Tokenize(pattern->text(), /*drop_leading=*/right_anchor,
             /*drop_trailing=*/!right_anchor, buffer);
  }
  if (rule.hostname) {
    std::string_view host = *rule.hostname;
    if (rule.mask & mask::HOST_THEN_WILDCARD) {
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
    if (http != https)
      buffer->push_back(TokenHash(http ? "http" : "https"));
    return TokenPlacement::kBestToken;
  }
  const size_t domains = rule.domains_included.size();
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
