/*
 * Converts whole strings by reading and writing one code point at a time until the input is used
 * up. The view overloads drop the validity result, and the ASCII pair copies element by element
 * without decoding.
 */
#include "base/strings/utf_string_conversions.h"

#include "base/check.h"
#include "base/strings/string_util.h"
#include "base/strings/utf_string_conversion_utils.h"

namespace base {

bool UTF8ToUTF16(const char* src, size_t src_len, std::u16string* output) {
  output->clear();
  // Enough for any input: no UTF-8 sequence yields more units than it has bytes, and a bad byte
  // yields one.
  output->reserve(src_len);
  bool ok = true;
  size_t i = 0;
  while (i < src_len) {
    base_icu::UChar32 cp;
    // `&=` keeps an earlier failure while the loop goes on converting.
    ok &= ReadUnicodeCodepoint(src, src_len, &i, &cp);
    WriteUnicodeCharacter(cp, output);
  }
  return ok;
}

std::u16string UTF8ToUTF16(std::string_view utf8) {
  std::u16string out;
  UTF8ToUTF16(utf8.data(), utf8.size(), &out);
  return out;
}

bool UTF16ToUTF8(const char16_t* src, size_t src_len, std::string* output) {
  output->clear();
  // Only a starting size: U+20AC is one unit but three bytes.
  output->reserve(src_len);
  bool ok = true;
  size_t i = 0;
  while (i < src_len) {
    base_icu::UChar32 cp;
    ok &= ReadUnicodeCharacter(src, src_len, &i, &cp);
    WriteUnicodeCharacter(cp, output);
  }
  return ok;
}

std::string UTF16ToUTF8(std::u16string_view utf16) {
  std::string out;
  UTF16ToUTF8(utf16.data(), utf16.size(), &out);
  return out;
}

std::u16string ASCIIToUTF16(std::string_view ascii) {
  DCHECK(IsStringASCII(ascii)) << ascii;
  return std::u16string(ascii.begin(), ascii.end());
}

std::string UTF16ToASCII(std::u16string_view utf16) {
  // Narrowing to char would lose the high bits of anything above ASCII.
  DCHECK(IsStringASCII(utf16));
  return std::string(utf16.begin(), utf16.end());
}

}  // namespace base
