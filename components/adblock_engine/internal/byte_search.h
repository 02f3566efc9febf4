// Byte search for the matching hot paths. ByteTrigramBits: a 64-bit signature
// of a text's byte trigrams, so that a text that holds another holds all of
// its bits and most texts that cannot hold a needle are told apart with one
// AND.
// FindBytes: substring search tuned for the engine's short needles in
// URL-sized texts. Sixteen candidate positions at a time are narrowed to
// those where both the needle's first and last bytes line up, and only those
// compare the bytes between, so a needle whose first byte is common in the
// text ("/", "-") costs no more than a rare one.
//
//   if (internal::ByteTrigramBits("/ads/") & ~url_bits) return false;
//   size_t at = internal::FindBytes(url, "/ads/");

#ifndef COMPONENTS_ADBLOCK_ENGINE_INTERNAL_BYTE_SEARCH_H_
#define COMPONENTS_ADBLOCK_ENGINE_INTERNAL_BYTE_SEARCH_H_

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "components/adblock_engine/internal/byte_scan.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace adblock::internal {

// A signature of byte trigrams (three bytes in a row): one of 64 bits for
// each.
using TrigramBits = uint64_t;

// The signature bit of the trigram `a`, `b`, `c`.
inline TrigramBits TrigramBit(unsigned char a,
                              unsigned char b,
                              unsigned char c) {
  const uint32_t gram = uint32_t{a} | uint32_t{b} << 8 | uint32_t{c} << 16;
  return TrigramBits{1} << ((gram * 0x9E3779B1u) >> 26);
}

// Half the size, keeping the subset order: a signature within another folds
// within its fold.
inline uint32_t FoldTrigramBits(TrigramBits bits) {
  return static_cast<uint32_t>(bits) | static_cast<uint32_t>(bits >> 32);
}

// The bits of every `step`th trigram of `text`: a text that holds `text`
// holds all of them.
inline TrigramBits ByteTrigramBits(std::string_view text, size_t step = 1) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const size_t n = text.size();
  TrigramBits bits = 0;
  size_t i = 2;
  // Six trigrams from each eight-byte load, one after the other.
  for (; step == 1 && i + 6 <= n; i += 6) {
    const uint64_t word = byte_scan::Load(text.data() + i - 2);
#pragma GCC unroll 6
    for (int k = 0; k < 6; ++k) {
      const uint32_t gram = static_cast<uint32_t>(word >> (8 * k)) & 0xFFFFFF;
      bits |= TrigramBits{1} << ((gram * 0x9E3779B1u) >> 26);
    }
  }
  for (; i < n; i += step)
    bits |= TrigramBit(bytes[i - 2], bytes[i - 1], bytes[i]);
  return bits;
}

// The same with "A" to "Z" read as lower case.
inline TrigramBits LoweredTrigramBits(std::string_view text) {
  auto lower = [](char c) -> unsigned char {
    return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c;
  };
  TrigramBits bits = 0;
  for (size_t i = 2; i < text.size(); ++i)
    bits |= TrigramBit(lower(text[i - 2]), lower(text[i - 1]), lower(text[i]));
  return bits;
}

#if defined(__SSE2__)
namespace byte_search_detail {

// A bit for each of the sixteen starts from `p` where the needle's first and
// last bytes (`m` apart less one) line up.
inline unsigned Candidates(const char* p,
                           size_t m,
                           __m128i firsts,
                           __m128i lasts) {
  const __m128i at_first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const __m128i at_last =
      _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + m - 1));
  return static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(
      _mm_cmpeq_epi8(at_first, firsts), _mm_cmpeq_epi8(at_last, lasts))));
}

// The first candidate of `candidates` (starts from `p`) whose middle bytes
// match too, as an offset from `p`; -1 when none does.
inline int FirstMatch(const char* p,
                      unsigned candidates,
                      std::string_view needle) {
  while (candidates) {
    const int at = __builtin_ctz(candidates);
    if (std::memcmp(p + at + 1, needle.data() + 1, needle.size() - 2) == 0)
      return at;
    candidates &= candidates - 1;
  }
  return -1;
}

}  // namespace byte_search_detail
#endif

// The first position at or after `from` where `needle` occurs in `text`, or
// npos; as std::string_view::find.
inline size_t FindBytes(std::string_view text,
                        std::string_view needle,
                        size_t from = 0) {
  constexpr size_t npos = std::string_view::npos;
  const size_t n = text.size();
  const size_t m = needle.size();
  if (from > n || m > n - from)
    return npos;
  if (m == 0)
    return from;
  const char* p = text.data();
  if (m == 1) {
    const void* hit = std::memchr(p + from, needle[0], n - from);
    return hit ? static_cast<const char*>(hit) - p : npos;
  }
  // Candidate starts run up to and including `end - 1`.
  const size_t end = n - m + 1;
  size_t i = from;
#if defined(__SSE2__)
  namespace d = byte_search_detail;
  const __m128i firsts = _mm_set1_epi8(needle[0]);
  const __m128i lasts = _mm_set1_epi8(needle[m - 1]);
  for (; i + 16 <= end; i += 16) {
    const int at =
        d::FirstMatch(p + i, d::Candidates(p + i, m, firsts, lasts), needle);
    if (at >= 0)
      return i + at;
  }
  if (i == end)
    return npos;
  if (end >= 16) {
    // The last sixteen starts, less those already tried.
    const size_t base = end - 16;
    const unsigned tried = (1u << (i - base)) - 1;
    const int at = d::FirstMatch(
        p + base, d::Candidates(p + base, m, firsts, lasts) & ~tried, needle);
    return at >= 0 ? base + at : npos;
  }
  // Fewer than sixteen starts in a short text: search a padded copy, so the
  // loads stay inside memory of ours.
  constexpr size_t kPadded = 48;
  if (n <= kPadded) {
    alignas(16) char copy[kPadded + 32] = {};
    std::memcpy(copy, p, n);
    const unsigned wanted = ((1u << end) - 1) & ~((1u << i) - 1);
    const int at = d::FirstMatch(
        copy, d::Candidates(copy, m, firsts, lasts) & wanted, needle);
    return at >= 0 ? static_cast<size_t>(at) : npos;
  }
#endif
  const char first = needle[0];
  const char last = needle[m - 1];
  for (; i < end; ++i) {
    if (p[i] == first && p[i + m - 1] == last &&
        std::memcmp(p + i + 1, needle.data() + 1, m - 2) == 0) {
      return i;
    }
  }
  return npos;
}

}  // namespace adblock::internal

#endif  // COMPONENTS_ADBLOCK_ENGINE_INTERNAL_BYTE_SEARCH_H_
