// The stand-in's one UTF-8 / UTF-16 codec: every reader and writer of
// Unicode text in base, url and net decodes and encodes through these.
//
//   size_t i = 0;
//   base_icu::UChar32 code_point;
//   while (i < text.size()) {
//     if (!base::ReadUnicodeCharacter(text.data(), text.size(), &i,
//                                     &code_point)) ...
//   }
//
// Decoding follows Unicode's well-formedness rules (ICU's U8_NEXT and
// U16_NEXT): overlong forms, encoded surrogates, values above U+10FFFF and
// truncated sequences are malformed; a malformed sequence is skipped one
// byte (or one UTF-16 unit) at a time, so each bad byte is one U+FFFD.
// Threading: pure functions.

#ifndef BASE_STRINGS_UTF_STRING_CONVERSION_UTILS_H_
#define BASE_STRINGS_UTF_STRING_CONVERSION_UTILS_H_

#include <stddef.h>
#include <stdint.h>

#include <string>

namespace base_icu {
using UChar32 = int32_t;
}  // namespace base_icu

namespace base {

inline constexpr base_icu::UChar32 kUnicodeReplacementCharacter = 0xFFFD;

// A Unicode scalar value: at most U+10FFFF and no surrogate.
constexpr bool IsValidCodepoint(base_icu::UChar32 code_point) {
  return code_point >= 0 && code_point <= 0x10FFFF &&
         !(code_point >= 0xD800 && code_point <= 0xDFFF);
}

// A scalar value that is no non-character (U+FDD0..U+FDEF, U+xxFFFE/F).
constexpr bool IsValidCharacter(base_icu::UChar32 code_point) {
  return IsValidCodepoint(code_point) &&
         !(code_point >= 0xFDD0 && code_point <= 0xFDEF) &&
         (code_point & 0xFFFE) != 0xFFFE;
}

// REQUIRES: *index < src_len.
// Reads the UTF-8 sequence at src[*index] into `*code_point_out` and moves
// `*index` past it. A malformed sequence sets U+FFFD, moves one byte and
// returns false. Non-characters are read as they are.
bool ReadUnicodeCodepoint(const char* src,
                          size_t src_len,
                          size_t* index,
                          base_icu::UChar32* code_point_out);

// As ReadUnicodeCodepoint, but a non-character also reads as U+FFFD and
// returns false.
bool ReadUnicodeCharacter(const char* src,
                          size_t src_len,
                          size_t* index,
                          base_icu::UChar32* code_point_out);

// REQUIRES: *index < src_len.
// The UTF-16 code point at src[*index]; an unpaired surrogate sets U+FFFD,
// moves one unit and returns false.
bool ReadUnicodeCharacter(const char16_t* src,
                          size_t src_len,
                          size_t* index,
                          base_icu::UChar32* code_point_out);

// Appends the encoding of one code point; a value that is no scalar value
// appends U+FFFD. Returns the number of bytes or units appended.
size_t WriteUnicodeCharacter(base_icu::UChar32 code_point, std::string* output);
size_t WriteUnicodeCharacter(base_icu::UChar32 code_point,
                             std::u16string* output);

}  // namespace base

#endif  // BASE_STRINGS_UTF_STRING_CONVERSION_UTILS_H_
