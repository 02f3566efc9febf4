#include "components/adblock_engine/internal/unicode.h"

#include <algorithm>
#include <cstring>

#include "components/adblock_engine/internal/byte_scan.h"

namespace adblock::internal {

namespace {

bool IsContinuation(uint8_t b) {
  return (b & 0xC0) == 0x80;
}

// Width of the sequence that a lead byte opens; 0 for bytes that never lead.
int SequenceWidth(uint8_t b) {
  if (b < 0x80)
    return 1;
  if (b >= 0xC2 && b <= 0xDF)
    return 2;
  if (b >= 0xE0 && b <= 0xEF)
    return 3;
  if (b >= 0xF0 && b <= 0xF4)
    return 4;
  return 0;
}

// Allowed range of the second byte, which excludes overlong forms, surrogates
// and code points above U+10FFFF.
bool SecondByteOk(uint8_t lead, uint8_t second) {
  switch (lead) {
    case 0xE0:
      return second >= 0xA0 && second <= 0xBF;
    case 0xED:
      return second >= 0x80 && second <= 0x9F;
    case 0xF0:
      return second >= 0x90 && second <= 0xBF;
    case 0xF4:
      return second >= 0x80 && second <= 0x8F;
    default:
      return IsContinuation(second);
  }
}

// A non-ASCII sequence read from its lead byte. A well-formed one gives its
// code point and length; any other gives U+FFFD, ok false, and the length of
// its maximal subpart (the lead and the continuation bytes that could still
// have completed it), at least 1.
struct Sequence {
  uint32_t code_point;
  size_t length;
  bool ok;
};

Sequence ReadSequence(const uint8_t* p, size_t size, size_t pos) {
  const uint8_t lead = p[pos];
  const int width = SequenceWidth(lead);
  if (width == 0)
    return {kReplacementCharacter, 1, false};
  uint32_t cp = lead & (0x7F >> width);
  for (int k = 1; k < width; ++k) {
    const bool fits = pos + k < size && (k == 1 ? SecondByteOk(lead, p[pos + 1])
                                                : IsContinuation(p[pos + k]));
    if (!fits)
      return {kReplacementCharacter, static_cast<size_t>(k), false};
    cp = (cp << 6) | (p[pos + k] & 0x3F);
  }
  return {cp, static_cast<size_t>(width), true};
}

// Trimming decides ASCII bytes without decoding: nearly every line starts
// and ends with one.
bool IsAsciiWhiteSpace(uint8_t b) {
  return b == 0x20 || (b >= 0x09 && b <= 0x0D);
}

// The high bit of every byte of `word` that is "A" to "Z". A byte's high bit
// ends up set when its low seven bits are at least "A" and not past "Z", and
// the byte itself is below 0x80; no carry crosses a byte, since a seven-bit
// value plus 0x3F stays below 0x100.
uint64_t UpperCaseBytes(uint64_t word) {
  const uint64_t low = word & byte_scan::kLows;
  const uint64_t at_least_a = low + byte_scan::kOnes * (0x80 - 'A');
  const uint64_t past_z = low + byte_scan::kOnes * (0x80 - 'Z' - 1);
  return at_least_a & ~past_z & ~word & byte_scan::kHighs;
}

}  // namespace

std::optional<Utf8Error> ValidateUtf8Scan(std::string_view bytes) {
  const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
  const size_t n = bytes.size();
  size_t i = 0;
  while (i < n) {
    // ASCII runs are the common case: skip 32 bytes at a time, then eight.
    while (i + 32 <= n) {
      uint64_t words[4];
      std::memcpy(words, p + i, 32);
      if ((words[0] | words[1] | words[2] | words[3]) & byte_scan::kHighs)
        break;
      i += 32;
    }
    while (i + 8 <= n) {
      uint64_t word;
      std::memcpy(&word, p + i, 8);
      if (word & byte_scan::kHighs)
        break;
      i += 8;
    }
    // A short ASCII rest in a few loads rather than a byte at a time.
    if (i + 8 > n && IsAscii(bytes.substr(i)))
      break;
    if (i >= n)
      break;
    const uint8_t lead = p[i];
    if (lead < 0x80) {
      ++i;
      continue;
    }
    const int width = SequenceWidth(lead);
    if (width == 0)
      return Utf8Error{i, 1};
    // Each further byte: the text may end (incomplete) or the byte may be
    // wrong (invalid, its length being the bytes accepted so far).
    for (int k = 1; k < width; ++k) {
      if (i + k >= n)
        return Utf8Error{i, std::nullopt};
      const bool ok =
          k == 1 ? SecondByteOk(lead, p[i + 1]) : IsContinuation(p[i + k]);
      if (!ok)
        return Utf8Error{i, static_cast<uint8_t>(k)};
    }
    i += width;
  }
  return std::nullopt;
}

std::string Utf8ErrorDescription(const Utf8Error& error) {
  if (error.error_len) {
    return "invalid utf-8 sequence of " + std::to_string(*error.error_len) +
           " bytes from index " + std::to_string(error.valid_up_to);
  }
  return "incomplete utf-8 byte sequence from index " +
         std::to_string(error.valid_up_to);
}

size_t DecodeUtf8(std::string_view text, size_t pos, uint32_t* code_point) {
  const auto* p = reinterpret_cast<const uint8_t*>(text.data());
  const uint8_t lead = p[pos];
  if (lead < 0x80) {
    *code_point = lead;
    return 1;
  }
  const Sequence sequence = ReadSequence(p, text.size(), pos);
  *code_point = sequence.code_point;
  return sequence.ok ? sequence.length : 1;
}

uint32_t NextCodePoint(std::string_view text, size_t* pos) {
  const auto* p = reinterpret_cast<const uint8_t*>(text.data());
  const uint8_t lead = p[*pos];
  if (lead < 0x80) {
    ++*pos;
    return lead;
  }
  const Sequence sequence = ReadSequence(p, text.size(), *pos);
  *pos += sequence.length;
  return sequence.code_point;
}

void AppendUtf8(uint32_t c, std::string* out) {
  if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
    c = kReplacementCharacter;
  if (c < 0x80) {
    out->push_back(static_cast<char>(c));
    return;
  }
  // The lead byte's marker and the number of continuation bytes after it.
  const int more = c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
  static constexpr uint8_t kLeadMarks[] = {0, 0xC0, 0xE0, 0xF0};
  out->push_back(static_cast<char>(kLeadMarks[more] | (c >> (6 * more))));
  for (int k = more - 1; k >= 0; --k)
    out->push_back(static_cast<char>(0x80 | ((c >> (6 * k)) & 0x3F)));
}

size_t DecodeUtf8Backward(std::string_view text,
                          size_t end,
                          uint32_t* code_point) {
  const auto* p = reinterpret_cast<const uint8_t*>(text.data());
  size_t start = end - 1;
  // At most three continuation bytes precede a lead byte.
  while (start > 0 && end - start < 4 && IsContinuation(p[start]))
    --start;
  uint32_t cp;
  const size_t len = DecodeUtf8(text, start, &cp);
  if (start + len != end) {
    *code_point = 0xFFFD;
    return 1;
  }
  *code_point = cp;
  return len;
}

bool IsWhiteSpace(uint32_t c) {
  if (c <= 0x20)
    return c == 0x20 || (c >= 0x09 && c <= 0x0D);
  if (c < 0x85)
    return false;
  switch (c) {
    case 0x85:
    case 0xA0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000:
      return true;
    default:
      return c >= 0x2000 && c <= 0x200A;
  }
}

std::string_view TrimWhiteSpaceStart(std::string_view text) {
  size_t begin = 0;
  while (begin < text.size()) {
    const uint8_t b = static_cast<uint8_t>(text[begin]);
    if (b < 0x80) {
      if (!IsAsciiWhiteSpace(b))
        break;
      ++begin;
      continue;
    }
    uint32_t cp;
    const size_t len = DecodeUtf8(text, begin, &cp);
    if (!IsWhiteSpace(cp))
      break;
    begin += len;
  }
  return text.substr(begin);
}

std::string_view TrimWhiteSpaceEnd(std::string_view text) {
  size_t end = text.size();
  while (end > 0) {
    const uint8_t b = static_cast<uint8_t>(text[end - 1]);
    if (b < 0x80) {
      if (!IsAsciiWhiteSpace(b))
        break;
      --end;
      continue;
    }
    uint32_t cp;
    const size_t len = DecodeUtf8Backward(text, end, &cp);
    if (!IsWhiteSpace(cp))
      break;
    end -= len;
  }
  return text.substr(0, end);
}

bool IsNonAsciiTokenChar(uint32_t c) {
  const CodePointRange* end = kTokenCharRanges + kTokenCharRangeCount;
  const CodePointRange* it = std::upper_bound(
      kTokenCharRanges, end, c,
      [](uint32_t value, const CodePointRange& r) { return value < r.first; });
  return it != kTokenCharRanges && c <= (it - 1)->last;
}

bool IsAscii(std::string_view text) {
  const char* p = text.data();
  const size_t n = text.size();
  uint64_t high = 0;
  if (n >= 8) {
    // Whole words, then one more that ends with the text and may overlap.
    for (size_t i = 0; i + 8 <= n; i += 8)
      high |= byte_scan::Load(p + i);
    high |= byte_scan::Load(p + n - 8);
  } else if (n >= 4) {
    uint32_t a, b;
    std::memcpy(&a, p, 4);
    std::memcpy(&b, p + n - 4, 4);
    high = a | b;
  } else {
    for (size_t i = 0; i < n; ++i)
      high |= static_cast<unsigned char>(p[i]);
  }
  return (high & byte_scan::kHighs) == 0;
}

bool HasAsciiUpper(std::string_view text) {
  const char* p = text.data();
  const size_t n = text.size();
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    if (UpperCaseBytes(byte_scan::Load(p + i)))
      return true;
  }
  for (; i < n; ++i) {
    if (p[i] >= 'A' && p[i] <= 'Z')
      return true;
  }
  return false;
}

bool IsLowerCaseAscii(std::string_view text) {
  const char* p = text.data();
  const size_t n = text.size();
  if (n < 8) {
    for (size_t i = 0; i < n; ++i) {
      if (static_cast<unsigned char>(p[i]) >= 0x80 ||
          (p[i] >= 'A' && p[i] <= 'Z'))
        return false;
    }
    return true;
  }
  auto bad_bytes = [](uint64_t word) {
    return (word & byte_scan::kHighs) | UpperCaseBytes(word);
  };
  uint64_t bad = 0;
  for (size_t i = 0; i + 8 <= n; i += 8)
    bad |= bad_bytes(byte_scan::Load(p + i));
  // The last eight bytes, overlapping bytes already tested.
  bad |= bad_bytes(byte_scan::Load(p + n - 8));
  return bad == 0;
}

std::string AsciiLowered(std::string_view text) {
  std::string out(text);
  AsciiLowerInPlace(&out);
  return out;
}

void AsciiLowerInPlace(std::string* text) {
  AsciiLowerCopy(*text, text->data());
}

void AsciiLowerCopy(std::string_view text, char* out) {
  const char* p = text.data();
  const size_t n = text.size();
  if (n < 8) {
    for (size_t i = 0; i < n; ++i)
      out[i] = AsciiToLower(p[i]);
    return;
  }
  auto lower_word = [p, out](size_t at) {
    uint64_t word;
    std::memcpy(&word, p + at, 8);
    // 0x20, the case bit, in every byte that is "A" to "Z". Byte order does
    // not matter: no value crosses a byte.
    word |= UpperCaseBytes(word) >> 2;
    std::memcpy(out + at, &word, 8);
  };
  for (size_t i = 0; i + 8 <= n; i += 8)
    lower_word(i);
  // The last eight bytes: lowering again the ones already lowered is
  // harmless, in place or not.
  if (n % 8)
    lower_word(n - 8);
}

bool EqualsAsciiIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size())
    return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (AsciiToLower(a[i]) != AsciiToLower(b[i]))
      return false;
  }
  return true;
}

}  // namespace adblock::internal
