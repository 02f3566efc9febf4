/*
 * Turns UTF-8 or UTF-16 text into the body of a JSON string, with optional quotes, appending to
 * the caller's string. UTF-16 is first converted to UTF-8, so a single loop does the escaping: it
 * decodes one code point at a time and passes it to AppendEscapedCodePoint. Malformed input is
 * replaced and reported through the result, but never cuts the output short.
 */
#include "base/json/string_escape.h"

#include "base/strings/stringprintf.h"
#include "base/strings/utf_string_conversion_utils.h"
#include "base/strings/utf_string_conversions.h"

namespace base {

namespace {

// Works on code points, not bytes, because U+2028 and U+2029 take several bytes in UTF-8.
void AppendEscapedCodePoint(base_icu::UChar32 cp, std::string* dest) {
  switch (cp) {
    case '\b':
      dest->append("\\b");
      return;
    case '\f':
      dest->append("\\f");
      return;
    case '\n':
      dest->append("\\n");
      return;
    case '\r':
      dest->append("\\r");
      return;
    case '\t':
      dest->append("\\t");
      return;
    case '\\':
      dest->append("\\\\");
      return;
    case '"':
      dest->append("\\\"");
      return;
    case '<':  // Keeps "</script>" out of JSON embedded in pages.
      dest->append("\\u003C");
      return;
    case 0x2028:
      dest->append("\\u2028");
      return;
    case 0x2029:
      dest->append("\\u2029");
      return;
    default:
      break;
  }
  if (cp < 0x20 || cp == 0x7F) {
    StringAppendF(dest, "\\u%04X", static_cast<unsigned>(cp));
    return;
  }
  WriteUnicodeCharacter(cp, dest);
}

}  // namespace

bool EscapeJSONString(std::string_view str,
                      bool put_in_quotes,
                      std::string* dest) {
  bool ok = true;
  if (put_in_quotes) {
    dest->push_back('"');
  }
  size_t i = 0;
  while (i < str.size()) {
    unsigned char c = static_cast<unsigned char>(str[i]);
    // An ASCII byte is a whole code point, so the decoder is not needed.
    if (c < 0x80) {
      AppendEscapedCodePoint(c, dest);
      ++i;
      continue;
    }
    // Non-characters are kept; malformed bytes become U+FFFD.
    base_icu::UChar32 cp;
    // The loop relies on this call to move `i` past what it read. One failure keeps `ok` false
    // while the rest is still escaped.
    ok &= ReadUnicodeCodepoint(str.data(), str.size(), &i, &cp);
    AppendEscapedCodePoint(cp, dest);
  }
  if (put_in_quotes) {
    dest->push_back('"');
  }
  return ok;
}

bool EscapeJSONString(std::u16string_view str,
                      bool put_in_quotes,
                      std::string* dest) {
  std::string utf8;
  bool ok = UTF16ToUTF8(str.data(), str.size(), &utf8);
  // The escaping call comes first so that it runs even when the conversion failed; `ok` keeps that
  // failure, which the converted text may no longer show.
  return EscapeJSONString(utf8, put_in_quotes, dest) && ok;
}

std::string GetQuotedJSONString(std::string_view str) {
  std::string dest;
  // The result is dropped, so callers of this form get no sign that bytes were replaced.
  EscapeJSONString(str, true, &dest);
  return dest;
}

std::string GetQuotedJSONString(std::u16string_view str) {
  std::string dest;
  EscapeJSONString(str, true, &dest);
  return dest;
}

}  // namespace base
