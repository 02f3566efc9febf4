/*
 * Converts between UTF-8 bytes and code points. NextCodePoint is the only decoder:
 * DecodePreprocessed and IsValidUtf8 both loop over it, and their loops end because it moves the
 * position forward by at least one byte even on bad input. AppendUtf8 is the reverse direction.
 */
#include "components/adblock_engine/css/utf8.h"

#include <cstddef>
#include <cstdint>

namespace adblock::css {

// Invalid input (a stray continuation byte, a truncated or overlong sequence,
// a surrogate, a value above U+10FFFF) consumes the bytes of the maximal bad
// prefix and yields U+FFFD.
char32_t NextCodePoint(std::string_view text, size_t* pos) {
  // Plain char may be signed, in which case lead bytes would be negative and fail the range tests
  // below.
  const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
  const uint8_t lead = byte(*pos);
  if (lead < 0x80) {
    ++*pos;
    return lead;
  }
  size_t length;
  char32_t value;
  // Only the second byte ever has a narrower range. Checking it there rejects overlong forms,
  // surrogates and too large values early, so the finished value needs no check.
  uint8_t min_second = 0x80;
  uint8_t max_second = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    value = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    value = lead & 0x0F;
    if (lead == 0xE0) {
      min_second = 0xA0;  // Overlong.
    } else if (lead == 0xED) {
      max_second = 0x9F;  // Surrogates.
    }
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    value = lead & 0x07;
    if (lead == 0xF0) {
      min_second = 0x90;  // Overlong.
    } else if (lead == 0xF4) {
      max_second = 0x8F;  // Above U+10FFFF.
    }
  } else {
    ++*pos;
    return kReplacementCharacter;
  }
  size_t i = *pos + 1;
  for (size_t k = 1; k < length; ++k, ++i) {
    const uint8_t lo = k == 1 ? min_second : 0x80;
    const uint8_t hi = k == 1 ? max_second : 0xBF;
    // Stops at the offending byte without consuming it, so it is decoded afresh next time. ED A0
    // 80 therefore gives three U+FFFD, while a text ending in E2 82 gives one for both bytes.
    if (i >= text.size() || byte(i) < lo || byte(i) > hi) {
      *pos = i;
      return kReplacementCharacter;
    }
    // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes 0xC0 | 0x29 = 0xE9.
    value = (value << 6) | (byte(i) & 0x3F);
  }
  *pos = i;
  return value;
}

std::u32string DecodePreprocessed(std::string_view text) {
  std::u32string out;
  // Every code point uses up at least one byte, so this capacity is never exceeded.
  out.reserve(text.size());
  size_t pos = 0;
  while (pos < text.size()) {
    char32_t c = NextCodePoint(text, &pos);
    if (c == '\r') {
      if (pos < text.size() && text[pos] == '\n') {
        ++pos;
      }
      c = '\n';
    } else if (c == '\f') {
      c = '\n';
    } else if (c == 0) {
      c = kReplacementCharacter;
    }
    out.push_back(c);
  }
  return out;
}

void AppendUtf8(char32_t c, std::string* out) {
  // Replaced before the length is chosen, so the last branch sees at most 0x10FFFF and four bytes
  // suffice.
  if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
    c = kReplacementCharacter;
  }
  if (c < 0x80) {
    out->push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out->push_back(static_cast<char>(0xC0 | (c >> 6)));
    out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out->push_back(static_cast<char>(0xE0 | (c >> 12)));
    out->push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out->push_back(static_cast<char>(0xF0 | (c >> 18)));
    out->push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

bool IsValidUtf8(std::string_view text) {
  size_t pos = 0;
  while (pos < text.size()) {
    const size_t start = pos;
    if (NextCodePoint(text, &pos) == kReplacementCharacter) {
      // U+FFFD itself is valid; only a decoding failure consumes other bytes.
      const std::string_view bytes = text.substr(start, pos - start);
      if (bytes != "\xEF\xBF\xBD") {
        return false;
      }
    }
  }
  return true;
}

}  // namespace adblock::css
