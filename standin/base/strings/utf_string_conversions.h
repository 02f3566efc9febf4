// Conversions between UTF-8 (std::string) and UTF-16 (std::u16string).
//
//   std::u16string title = base::UTF8ToUTF16("Privacy");
//
// Malformed input (invalid UTF-8, unpaired surrogates) is replaced by U+FFFD;
// the bool forms convert as much as they can and return false when anything
// was replaced. Threading: pure functions.

#ifndef BASE_STRINGS_UTF_STRING_CONVERSIONS_H_
#define BASE_STRINGS_UTF_STRING_CONVERSIONS_H_

#include <stddef.h>

#include <string>
#include <string_view>

namespace base {

std::u16string UTF8ToUTF16(std::string_view utf8);
bool UTF8ToUTF16(const char* src, size_t src_len, std::u16string* output);
std::string UTF16ToUTF8(std::u16string_view utf16);
bool UTF16ToUTF8(const char16_t* src, size_t src_len, std::string* output);

// REQUIRES: the input is ASCII (checked).
std::u16string ASCIIToUTF16(std::string_view ascii);
std::string UTF16ToASCII(std::u16string_view utf16);

}  // namespace base

#endif  // BASE_STRINGS_UTF_STRING_CONVERSIONS_H_
