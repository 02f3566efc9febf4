// FindBytes: substring search tuned for the engine's short needles in
// URL-sized texts. Sixteen candidate positions at a time are narrowed to
// those where both the needle's first and last bytes line up, and only those
// compare the bytes between, so a needle whose first byte is common in the
// text ("/", "-") costs no more than a rare one.
//
//   size_t at = internal::FindBytes(url, "/ads/");

#ifndef COMPONENTS_ADBLOCK_ENGINE_INTERNAL_BYTE_SEARCH_H_
#define COMPONENTS_ADBLOCK_ENGINE_INTERNAL_BYTE_SEARCH_H_

#include <cstddef>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace adblock::internal {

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
  const char first = needle[0];
  const char last = needle[m - 1];
  // Candidate starts run up to and including `end - 1`.
  const size_t end = n - m + 1;
  size_t i = from;
#if defined(__SSE2__)
  const __m128i firsts = _mm_set1_epi8(first);
  const __m128i lasts = _mm_set1_epi8(last);
  for (; i + 16 <= end; i += 16) {
    const __m128i at_first =
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    const __m128i at_last =
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + m - 1));
    unsigned candidates = static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(
        _mm_cmpeq_epi8(at_first, firsts), _mm_cmpeq_epi8(at_last, lasts))));
    while (candidates) {
      const size_t at = i + static_cast<size_t>(__builtin_ctz(candidates));
      if (std::memcmp(p + at + 1, needle.data() + 1, m - 2) == 0)
        return at;
      candidates &= candidates - 1;
    }
  }
#endif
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
