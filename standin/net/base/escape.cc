#include "net/base/escape.h"

#include "base/strings/string_number_conversions.h"
#include "base/strings/string_util.h"
#include "base/strings/utf_string_conversion_utils.h"

namespace net {
namespace {

constexpr std::string_view kUrlSpecialChars = "#%&+:<=>?";

// Code points that make text read other than it is: bidirectional controls
// and marks, and invisible joiners placed to imitate other text.
bool IsSpoofingCodePoint(uint32_t cp) {
  return cp == 0x061C || cp == 0x200B || cp == 0x200E || cp == 0x200F ||
         (cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069) ||
         cp == 0xFEFF;
}

int HexValue(char c) {
  return base::IsHexDigit(c) ? base::HexDigitToInt(c) : -1;
}

// The byte of the escape at text[i], or -1 when text[i] starts none.
int EscapedByteAt(std::string_view text, size_t i) {
  if (text[i] != '%' || i + 2 >= text.size()) {
    return -1;
  }
  int hi = HexValue(text[i + 1]);
  int lo = HexValue(text[i + 2]);
  return hi < 0 || lo < 0 ? -1 : hi * 16 + lo;
}

// Decodes the run of escapes at text[i] as one UTF-8 character. Returns the
// number of input bytes it takes (a multiple of 3), or 0 when the escapes do
// not form a well-formed character.
size_t DecodeEscapedUtf8(std::string_view text, size_t i, uint32_t* cp) {
  char bytes[4];
  size_t count = 0;
  for (; count < 4 && i + 3 * count < text.size(); ++count) {
    int byte = EscapedByteAt(text, i + 3 * count);
    if (byte < 0) {
      break;
    }
    bytes[count] = static_cast<char>(byte);
  }
  size_t length = 0;
  base_icu::UChar32 code_point;
  if (count == 0 ||
      !base::ReadUnicodeCodepoint(bytes, count, &length, &code_point)) {
    return 0;
  }
  *cp = static_cast<uint32_t>(code_point);
  return 3 * length;
}

bool MayUnescapeAscii(unsigned char c, UnescapeRule::Type rules) {
  if (c < 0x20 || c == 0x7F) {
    return false;
  }
  if (c == ' ') {
    return rules & UnescapeRule::SPACES;
  }
  if (c == '/' || c == '\\') {
    return rules & UnescapeRule::PATH_SEPARATORS;
  }
  if (kUrlSpecialChars.find(static_cast<char>(c)) != std::string_view::npos) {
    return rules & UnescapeRule::URL_SPECIAL_CHARS_EXCEPT_PATH_SEPARATORS;
  }
  return true;
}

}  // namespace

std::string UnescapeURLComponent(std::string_view text,
                                 UnescapeRule::Type rules) {
  if (rules == UnescapeRule::NONE) {
    return std::string(text);
  }
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c == '+' && (rules & UnescapeRule::REPLACE_PLUS_WITH_SPACE)) {
      out.push_back(' ');
      ++i;
      continue;
    }
    int byte = EscapedByteAt(text, i);
    if (byte < 0) {
      out.push_back(c);
      ++i;
      continue;
    }
    if (byte < 0x80) {
      if (MayUnescapeAscii(static_cast<unsigned char>(byte), rules)) {
        out.push_back(static_cast<char>(byte));
      } else {
        out.append(text.substr(i, 3));
      }
      i += 3;
      continue;
    }
    uint32_t cp = 0;
    size_t length = DecodeEscapedUtf8(text, i, &cp);
    if (length == 0 || IsSpoofingCodePoint(cp)) {
      // Keep the whole escaped character (or the stray byte) as it was.
      size_t keep = length ? length : 3;
      out.append(text.substr(i, keep));
      i += keep;
      continue;
    }
    for (size_t k = 0; k < length; k += 3) {
      out.push_back(static_cast<char>(EscapedByteAt(text, i + k)));
    }
    i += length;
  }
  return out;
}

std::string EscapeQueryParamValue(std::string_view text, bool use_plus) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    unsigned char u = static_cast<unsigned char>(c);
    if (base::IsAsciiAlphaNumeric(c) ||
        std::string_view("-_.!~*'()").find(c) != std::string_view::npos) {
      out.push_back(c);
    } else if (c == ' ' && use_plus) {
      out.push_back('+');
    } else {
      out.push_back('%');
      base::AppendHexEncodedByte(u, out);
    }
  }
  return out;
}

}  // namespace net
