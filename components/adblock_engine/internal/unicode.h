// Unicode helpers of the engine, with its one UTF-8 codec: validation with
// exact error positions, decoding (of validated text, or of any bytes with
// the replacement rule of style sheets), encoding, the White_Space property
// used wherever the engine trims or splits, and the token-character class of
// the tokenizer (ASCII letters and digits, Alphabetic, Nd, Nl, No, and "%").
//
// Pure functions over caller-owned bytes; safe from any thread.

#ifndef COMPONENTS_ADBLOCK_ENGINE_INTERNAL_UNICODE_H_
#define COMPONENTS_ADBLOCK_ENGINE_INTERNAL_UNICODE_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace adblock::internal {

inline constexpr uint32_t kReplacementCharacter = 0xFFFD;

// Where and how a byte string stops being UTF-8. `error_len` is the length of
// the invalid sequence that starts at `valid_up_to`, or nothing when the text
// ends inside a sequence that was valid so far.
struct Utf8Error {
  size_t valid_up_to = 0;
  std::optional<uint8_t> error_len;
};

// True when every byte is below 0x80.
bool IsAscii(std::string_view text);
// ValidateUtf8 past its short-ASCII answer.
std::optional<Utf8Error> ValidateUtf8Scan(std::string_view bytes);

// Nothing when `bytes` is valid UTF-8. O(n); allocates nothing.
inline std::optional<Utf8Error> ValidateUtf8(std::string_view bytes) {
  // Short texts (query texts above all) are nearly always ASCII: a few word
  // loads tell, and a text that is not costs only that much more.
  constexpr size_t kShortText = 64;
  if (bytes.size() <= kShortText && IsAscii(bytes))
    return std::nullopt;
  return ValidateUtf8Scan(bytes);
}

// "invalid utf-8 sequence of {n} bytes from index {i}" or
// "incomplete utf-8 byte sequence from index {i}".
std::string Utf8ErrorDescription(const Utf8Error& error);

// Decodes the character that starts at `text[pos]` into `*code_point` and
// returns its length in bytes.
// REQUIRES: `pos < text.size()`. Bytes that are not UTF-8 decode as U+FFFD,
// one byte at a time, so a caller never loops forever on bad input.
size_t DecodeUtf8(std::string_view text, size_t pos, uint32_t* code_point);

// Decodes the character at `text[*pos]` and moves `*pos` past it. Bytes that
// are not UTF-8 decode as one U+FFFD per maximal subpart of a sequence (a
// lead byte with the continuation bytes that could still have completed it),
// so any byte string gives a well-formed stream; this is how style sheets are
// decoded. REQUIRES: `*pos < text.size()`.
uint32_t NextCodePoint(std::string_view text, size_t* pos);

// Appends the UTF-8 form of `c`; a surrogate or a value above U+10FFFF is
// written as U+FFFD, so the output is always valid UTF-8.
void AppendUtf8(uint32_t c, std::string* out);

// Decodes the character that ends at `text[end - 1]`; returns its length.
// REQUIRES: `0 < end <= text.size()`.
size_t DecodeUtf8Backward(std::string_view text,
                          size_t end,
                          uint32_t* code_point);

// The Unicode White_Space property.
bool IsWhiteSpace(uint32_t code_point);

// Trims White_Space characters at both ends, at the start only, or at the
// end only. The result views `text`.
std::string_view TrimWhiteSpaceStart(std::string_view text);
std::string_view TrimWhiteSpaceEnd(std::string_view text);
inline std::string_view TrimWhiteSpace(std::string_view text) {
  // Nearly every line starts and ends with an ASCII byte other than space;
  // such a text is returned at once. Bytes from 0x7F on, and control bytes,
  // take the full path.
  if (!text.empty() && text.front() > ' ' && text.front() < 0x7F &&
      text.back() > ' ' && text.back() < 0x7F) {
    return text;
  }
  return TrimWhiteSpaceEnd(TrimWhiteSpaceStart(text));
}

// Tokenizer character class for code points at or above 0x80: Alphabetic or
// general category Nd, Nl, No. Binary search over a table of ranges.
bool IsNonAsciiTokenChar(uint32_t code_point);

struct CodePointRange {
  uint32_t first;
  uint32_t last;
};
extern const CodePointRange kTokenCharRanges[];
extern const size_t kTokenCharRangeCount;

inline char AsciiToLower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c;
}
bool HasAsciiUpper(std::string_view text);
// True when every byte is below 0x80 and none is "A" to "Z": the form request
// hosts come in. One pass for IsAscii and HasAsciiUpper together.
bool IsLowerCaseAscii(std::string_view text);
// The ASCII members of the Unicode word class (letters, marks, decimal digits
// and connector punctuation): "A" to "Z", "a" to "z", "0" to "9" and "_".
inline bool IsAsciiWordChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
         (c >= '0' && c <= '9') || c == '_';
}
// Copy of `text` with "A" to "Z" lowered; every other byte kept.
std::string AsciiLowered(std::string_view text);
// Lowers "A" to "Z" of `text` in place; every other byte kept.
void AsciiLowerInPlace(std::string* text);
// Writes `text` with "A" to "Z" lowered to `out` (`text.size()` bytes, which
// may be `text` itself).
void AsciiLowerCopy(std::string_view text, char* out);
// ASCII case-insensitive equality.
bool EqualsAsciiIgnoreCase(std::string_view a, std::string_view b);

}  // namespace adblock::internal

#endif  // COMPONENTS_ADBLOCK_ENGINE_INTERNAL_UNICODE_H_
