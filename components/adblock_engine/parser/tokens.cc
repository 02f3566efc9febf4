#include "components/adblock_engine/parser/tokens.h"

#include <array>
#include <bit>
#include <cstring>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "components/adblock_engine/internal/unicode.h"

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

// The end of the run from `pos` of characters that are token characters
// (`tokens`) or separators (otherwise).
inline size_t RunEnd(std::string_view text, size_t pos, bool tokens) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const size_t n = text.size();
  while (pos < n) {
    const unsigned char byte = p[pos];
    if (byte < 0x80) {
      if (kAsciiTokenChars[byte] != tokens)
        return pos;
      ++pos;
      continue;
    }
    uint32_t cp;
    const size_t len = internal::DecodeUtf8(text, pos, &cp);
    if (internal::IsNonAsciiTokenChar(cp) != tokens)
      return pos;
    pos += len;
  }
  return pos;
}

// The separator as far as tokens care: only "*" matters, so any non-ASCII
// separator (or a byte inside one) reads as 0.
inline char SeparatorAt(std::string_view text, size_t pos) {
  const unsigned char byte = static_cast<unsigned char>(text[pos]);
  return byte < 0x80 ? static_cast<char>(byte) : 0;
}

#if defined(__SSE2__)
// Texts up to this long that are all ASCII (most URLs) are classified sixteen
// bytes at a time into one word of token-character bits.
constexpr size_t kShortText = 64;

// Bit i set when byte i of `text` (ASCII, at most kShortText bytes) is a
// letter, digit or "%".
uint64_t ShortAsciiTokenBits(std::string_view text) {
  alignas(16) char copy[kShortText] = {};
  std::memcpy(copy, text.data(), text.size());
  // ASCII bytes compare as positive signed bytes; the padding is a separator.
  const __m128i case_bit = _mm_set1_epi8(0x20);
  uint64_t bits = 0;
  for (size_t block = 0; block * 16 < text.size(); ++block) {
    const __m128i x =
        _mm_load_si128(reinterpret_cast<const __m128i*>(copy + 16 * block));
    const __m128i folded = _mm_or_si128(x, case_bit);
    const __m128i digit =
        _mm_and_si128(_mm_cmpgt_epi8(x, _mm_set1_epi8('0' - 1)),
                      _mm_cmplt_epi8(x, _mm_set1_epi8('9' + 1)));
    const __m128i letter =
        _mm_and_si128(_mm_cmpgt_epi8(folded, _mm_set1_epi8('a' - 1)),
                      _mm_cmplt_epi8(folded, _mm_set1_epi8('z' + 1)));
    const __m128i percent = _mm_cmpeq_epi8(x, _mm_set1_epi8('%'));
    const uint32_t found = static_cast<uint32_t>(
        _mm_movemask_epi8(_mm_or_si128(_mm_or_si128(digit, letter), percent)));
    bits |= uint64_t{found} << (16 * block);
  }
  return bits;
}

// Tokenize for a short ASCII text: the runs are read off the bits.
void TokenizeShortAscii(std::string_view text,
                        bool drop_leading,
                        bool drop_trailing,
                        TokenBuffer* buffer) {
  const size_t n = text.size();
  uint64_t rest = ShortAsciiTokenBits(text);
  while (rest != 0) {
    const size_t start = static_cast<size_t>(std::countr_zero(rest));
    if (buffer->size() >= kTokenizeLimit)
      return;
    // Bits past the text are clear, so a run stops there at the latest.
    const uint64_t after_start = ~rest & (~uint64_t{0} << start);
    const size_t end = after_start == 0
                           ? kShortText
                           : static_cast<size_t>(std::countr_zero(after_start));
    rest = end >= kShortText ? 0 : rest & (~uint64_t{0} << end);
    const char before = start > 0 ? text[start - 1] : 0;
    if (end == n) {
      if (!drop_trailing && n - start >= 2 && before != '*')
        buffer->push_back(HashBytes(text.substr(start)));
      return;
    }
    if (end - start >= 2 && text[end] != '*' && before != '*' &&
        !(drop_leading && start == 0)) {
      buffer->push_back(HashBytes(text.substr(start, end - start)));
    }
  }
}
#endif

}  // namespace

uint64_t TokenHash(std::string_view bytes) {
  return HashBytes(bytes);
}

void Tokenize(std::string_view text,
              bool drop_leading,
              bool drop_trailing,
              TokenBuffer* buffer) {
  const size_t n = text.size();
  if (n == 0)
    return;
#if defined(__SSE2__)
  if (n <= kShortText && internal::IsAscii(text)) {
    TokenizeShortAscii(text, drop_leading, drop_trailing, buffer);
    return;
  }
#endif
  size_t pos = 0;
  while (true) {
    const size_t start = RunEnd(text, pos, false);
    if (start >= n || buffer->size() >= kTokenizeLimit)
      return;
    pos = RunEnd(text, start, true);
    // A run touching a "*" on either side is only part of a word.
    const char before = start > 0 ? SeparatorAt(text, start - 1) : 0;
    if (pos == n) {
      if (!drop_trailing && n - start >= 2 && before != '*')
        buffer->push_back(HashBytes(text.substr(start)));
      return;
    }
    if (pos - start >= 2 && SeparatorAt(text, pos) != '*' && before != '*' &&
        !(drop_leading && start == 0)) {
      buffer->push_back(HashBytes(text.substr(start, pos - start)));
    }
  }
}

}  // namespace adblock
