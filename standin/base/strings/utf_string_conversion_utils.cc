/*
 * Decodes and encodes one code point per call with ICU's macros. The readers advance the caller's
 * index, and on input they reject they store U+FFFD and return false. The writers pass their value
 * through a scalar check first, so what they append is well formed whatever the caller hands in.
 */
#include "base/strings/utf_string_conversion_utils.h"

#include <unicode/utf16.h>
#include <unicode/utf8.h>

namespace base {

namespace {

base_icu::UChar32 ScalarValueOrReplacement(base_icu::UChar32 code_point) {
  return IsValidCodepoint(code_point) ? code_point
                                      : kUnicodeReplacementCharacter;
}

}  // namespace

bool ReadUnicodeCodepoint(const char* src,
                          size_t src_len,
                          size_t* index,
                          base_icu::UChar32* code_point_out) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(src);
  // Kept because U8_NEXT moves `*index`. For E2 82 'z' it would stop at 'z'; going back to start +
  // 1 makes 82 a second error of its own.
  const size_t start = *index;
  base_icu::UChar32 code_point;
  U8_NEXT(bytes, *index, src_len, code_point);
  if (code_point < 0) {
    // U8_NEXT skips the longest bad prefix; we replace byte by byte.
    *index = start + 1;
    *code_point_out = kUnicodeReplacementCharacter;
    return false;
  }
  *code_point_out = code_point;
  return true;
}

bool ReadUnicodeCharacter(const char* src,
                          size_t src_len,
                          size_t* index,
                          base_icu::UChar32* code_point_out) {
  if (!ReadUnicodeCodepoint(src, src_len, index, code_point_out)) {
    return false;
  }
  // The index stays past the whole sequence here: EF BF BF is well formed, so it becomes one
  // U+FFFD and not three.
  if (!IsValidCharacter(*code_point_out)) {
    *code_point_out = kUnicodeReplacementCharacter;
    return false;
  }
  return true;
}

bool ReadUnicodeCharacter(const char16_t* src,
                          size_t src_len,
                          size_t* index,
                          base_icu::UChar32* code_point_out) {
  base_icu::UChar32 code_point;
  U16_NEXT(src, *index, src_len, code_point);
  // U16_NEXT joins a proper pair into one code point, so a surrogate that comes out is unpaired.
  // Non-characters pass, unlike in the UTF-8 overload.
  if (U16_IS_SURROGATE(code_point)) {
    *code_point_out = kUnicodeReplacementCharacter;
    return false;
  }
  *code_point_out = code_point;
  return true;
}

size_t WriteUnicodeCharacter(base_icu::UChar32 code_point,
                             std::string* output) {
  uint8_t buffer[U8_MAX_LENGTH];
  size_t length = 0;
  // The unsafe macro checks neither value nor space. The replacement keeps the value at or below
  // U+10FFFF, whose four bytes fit the buffer.
  U8_APPEND_UNSAFE(buffer, length, ScalarValueOrReplacement(code_point));
  output->append(reinterpret_cast<const char*>(buffer), length);
  return length;
}

size_t WriteUnicodeCharacter(base_icu::UChar32 code_point,
                             std::u16string* output) {
  char16_t buffer[U16_MAX_LENGTH];
  size_t length = 0;
  U16_APPEND_UNSAFE(buffer, length, ScalarValueOrReplacement(code_point));
  output->append(buffer, length);
  return length;
}

}  // namespace base
