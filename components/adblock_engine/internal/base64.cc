/*
 * Converts between bytes and base64 text with one alphabet for both directions: the encoder
 * indexes it directly, the decoder goes through a reverse table built from it at compile time.
 * Decoding settles length and padding first, then gathers six bits per character and emits a byte
 * whenever eight are ready.
 */
#include "components/adblock_engine/internal/base64.h"

#include <array>
#include <cstdint>

namespace adblock::internal {
namespace {

constexpr char kAlphabet[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr uint8_t kInvalid = 0xFF;

constexpr std::array<uint8_t, 256> MakeDecodeTable() {
  std::array<uint8_t, 256> table{};
  for (auto& entry : table)
    entry = kInvalid;
  for (uint8_t i = 0; i < 64; ++i)
    table[static_cast<unsigned char>(kAlphabet[i])] = i;
  return table;
}
constexpr std::array<uint8_t, 256> kDecode = MakeDecodeTable();

// The cast keeps bytes from 0x80 up from becoming negative indexes where char is signed.
uint8_t Sextet(char c) {
  return kDecode[static_cast<unsigned char>(c)];
}

}  // namespace

std::optional<std::string> DecodeBase64Strict(std::string_view text) {
  if (text.size() % 4 != 0)
    return std::nullopt;
  size_t padding = 0;
  // The length check above makes a non-empty text at least four long, so size() - 2 stays in
  // range.
  if (!text.empty() && text.back() == '=')
    padding = text[text.size() - 2] == '=' ? 2 : 1;
  const size_t data_chars = text.size() - padding;

  std::string out;
  out.reserve(text.size() / 4 * 3);
  uint32_t bits = 0;
  int bit_count = 0;
  for (size_t i = 0; i < data_chars; ++i) {
    const uint8_t sextet = Sextet(text[i]);
    if (sextet == kInvalid)  // also an "=" before the padding
      return std::nullopt;
    // Bits already emitted are never cleared; they shift off the top, and the masks ignore them.
    bits = (bits << 6) | sextet;
    bit_count += 6;
    if (bit_count >= 8) {
      bit_count -= 8;
      out.push_back(static_cast<char>((bits >> bit_count) & 0xFF));
    }
  }
  // One padding "=" leaves 2 unused bits, two leave 4; they must be zero so
  // that each byte string has exactly one accepted form.
  if ((bits & ((1u << bit_count) - 1)) != 0)
    return std::nullopt;
  return out;
}

void EncodeBase64(std::string_view bytes, std::string* out) {
  out->reserve(out->size() + (bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const uint32_t v = (static_cast<uint8_t>(bytes[i]) << 16) |
                       (static_cast<uint8_t>(bytes[i + 1]) << 8) |
                       static_cast<uint8_t>(bytes[i + 2]);
    out->push_back(kAlphabet[v >> 18]);
    out->push_back(kAlphabet[(v >> 12) & 63]);
    out->push_back(kAlphabet[(v >> 6) & 63]);
    out->push_back(kAlphabet[v & 63]);
  }
  const size_t rest = bytes.size() - i;
  if (rest == 0)
    return;
  // The leftover bytes sit at the top of the 24 bits, with zeros below. For "A", v is 0x410000,
  // which gives index 16 twice and so "QQ==".
  uint32_t v = static_cast<uint8_t>(bytes[i]) << 16;
  if (rest == 2)
    v |= static_cast<uint8_t>(bytes[i + 1]) << 8;
  out->push_back(kAlphabet[v >> 18]);
  out->push_back(kAlphabet[(v >> 12) & 63]);
  out->push_back(rest == 2 ? kAlphabet[(v >> 6) & 63] : '=');
  out->push_back('=');
}

}  // namespace adblock::internal
