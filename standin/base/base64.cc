#include "base/base64.h"

#include <array>

#include "base/check.h"

namespace base {
namespace {

constexpr char kAlphabet[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int8_t, 256> MakeDecodeTable() {
  std::array<int8_t, 256> table{};
  for (int8_t& entry : table) {
    entry = -1;
  }
  for (int i = 0; i < 64; ++i) {
    table[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
  }
  return table;
}

constexpr std::array<int8_t, 256> kDecode = MakeDecodeTable();

void Encode(const uint8_t* data, size_t size, std::string* out) {
  out->reserve(out->size() + (size + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= size; i += 3) {
    uint32_t n = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
    out->push_back(kAlphabet[(n >> 18) & 63]);
    out->push_back(kAlphabet[(n >> 12) & 63]);
    out->push_back(kAlphabet[(n >> 6) & 63]);
    out->push_back(kAlphabet[n & 63]);
  }
  if (size - i == 1) {
    uint32_t n = data[i] << 16;
    out->push_back(kAlphabet[(n >> 18) & 63]);
    out->push_back(kAlphabet[(n >> 12) & 63]);
    out->append("==");
  } else if (size - i == 2) {
    uint32_t n = (data[i] << 16) | (data[i + 1] << 8);
    out->push_back(kAlphabet[(n >> 18) & 63]);
    out->push_back(kAlphabet[(n >> 12) & 63]);
    out->push_back(kAlphabet[(n >> 6) & 63]);
    out->push_back('=');
  }
}

// Appends the bytes of padded `input` to `out`; false on any malformation.
template <typename Out>
bool Decode(std::string_view input, Out* out) {
  if (input.size() % 4 != 0) {
    return false;
  }
  size_t padding = 0;
  if (!input.empty() && input.back() == '=') {
    padding = input[input.size() - 2] == '=' ? 2 : 1;
  }
  out->reserve(input.size() / 4 * 3);
  for (size_t i = 0; i < input.size(); i += 4) {
    const bool last = i + 4 == input.size();
    const size_t symbols = last ? 4 - padding : 4;
    uint32_t n = 0;
    for (size_t j = 0; j < 4; ++j) {
      int8_t v = j < symbols ? kDecode[static_cast<uint8_t>(input[i + j])] : 0;
      if (v < 0) {
        return false;  // Outside the alphabet, or "=" before the end.
      }
      n = (n << 6) | static_cast<uint32_t>(v);
    }
    out->push_back(static_cast<uint8_t>(n >> 16));
    if (symbols > 2) {
      out->push_back(static_cast<uint8_t>(n >> 8));
    }
    if (symbols > 3) {
      out->push_back(static_cast<uint8_t>(n));
    }
  }
  return true;
}

}  // namespace

std::string Base64Encode(span<const uint8_t> input) {
  std::string out;
  Encode(input.data(), input.size(), &out);
  return out;
}

std::string Base64Encode(std::string_view input) {
  std::string out;
  Encode(reinterpret_cast<const uint8_t*>(input.data()), input.size(), &out);
  return out;
}

bool Base64Decode(std::string_view input, std::string* output) {
  CHECK(output);
  std::string decoded;
  if (!Decode(input, &decoded)) {
    output->clear();
    return false;
  }
  *output = std::move(decoded);
  return true;
}

std::optional<std::vector<uint8_t>> Base64Decode(std::string_view input) {
  std::vector<uint8_t> decoded;
  if (!Decode(input, &decoded)) {
    return std::nullopt;
  }
  return decoded;
}

}  // namespace base
