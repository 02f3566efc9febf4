// Byte scans eight bytes at a time, for the loops that building an engine
// runs over every filter line (wildcard and separator searches, ASCII tests).
// A byte at a time, those loops were a visible share of a large list's build.
//
//   if (FindAnyByte<'*', '^'>(pattern) != std::string_view::npos) ...
//
// Pure functions over caller-owned bytes; safe from any thread.

#ifndef COMPONENTS_ADBLOCK_ENGINE_INTERNAL_BYTE_SCAN_H_
#define COMPONENTS_ADBLOCK_ENGINE_INTERNAL_BYTE_SCAN_H_

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace adblock::internal {

namespace byte_scan {

inline constexpr uint64_t kOnes = 0x0101010101010101ull;
inline constexpr uint64_t kLows = 0x7F7F7F7F7F7F7F7Full;
inline constexpr uint64_t kHighs = 0x8080808080808080ull;

// Eight bytes with text order as significance order: byte 0 lowest.
inline uint64_t Load(const char* p) {
  uint64_t v;
  std::memcpy(&v, p, 8);
  if constexpr (std::endian::native == std::endian::big)
    v = __builtin_bswap64(v);
  return v;
}

// The high bit of every byte of `v` that is zero, and nothing else. Exact for
// every byte (no borrow runs between bytes), so both the first and the last
// hit of a word can be read from it.
inline uint64_t ZeroBytes(uint64_t v) {
  return ~(((v & kLows) + kLows) | v) & kHighs;
}

template <char... Bytes>
uint64_t Hits(uint64_t word) {
  return (ZeroBytes(word ^ (kOnes * static_cast<unsigned char>(Bytes))) | ...);
}

}  // namespace byte_scan

// Position of the first byte of `text` that is one of `Bytes`, or npos.
template <char... Bytes>
size_t FindAnyByte(std::string_view text) {
  const char* p = text.data();
  const size_t n = text.size();
  if (n < 8) {
    for (size_t i = 0; i < n; ++i) {
      if (((p[i] == Bytes) || ...))
        return i;
    }
    return std::string_view::npos;
  }
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    if (const uint64_t hits = byte_scan::Hits<Bytes...>(byte_scan::Load(p + i)))
      return i + std::countr_zero(hits) / 8;
  }
  // The last eight bytes; those it shares with the words above hold no hit.
  if (i < n) {
    if (const uint64_t hits =
            byte_scan::Hits<Bytes...>(byte_scan::Load(p + n - 8)))
      return n - 8 + std::countr_zero(hits) / 8;
  }
  return std::string_view::npos;
}

// Position of the last `byte` of `text`, or npos.
inline size_t FindLastByte(std::string_view text, char byte) {
  const char* p = text.data();
  size_t i = text.size();
  if (i < 8) {
    while (i > 0) {
      --i;
      if (p[i] == byte)
        return i;
    }
    return std::string_view::npos;
  }
  const uint64_t pattern = byte_scan::kOnes * static_cast<unsigned char>(byte);
  for (; i >= 8; i -= 8) {
    if (const uint64_t hits =
            byte_scan::ZeroBytes(byte_scan::Load(p + i - 8) ^ pattern))
      return i - 1 - std::countl_zero(hits) / 8;
  }
  // The first eight bytes; those it shares with the words above hold no hit.
  if (i > 0) {
    if (const uint64_t hits =
            byte_scan::ZeroBytes(byte_scan::Load(p) ^ pattern))
      return 7 - std::countl_zero(hits) / 8;
  }
  return std::string_view::npos;
}

}  // namespace adblock::internal

#endif  // COMPONENTS_ADBLOCK_ENGINE_INTERNAL_BYTE_SCAN_H_
