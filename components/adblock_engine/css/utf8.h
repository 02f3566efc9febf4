// UTF-8 helpers of the CSS facility: decoding a text into preprocessed code
// points (the input stream the tokenizer reads) and encoding code points back.
//
//   std::u32string stream = DecodePreprocessed(text);
//   AppendUtf8(U'\u00e9', &out);
//
// Stateless functions, safe on any thread.

#ifndef COMPONENTS_ADBLOCK_ENGINE_CSS_UTF8_H_
#define COMPONENTS_ADBLOCK_ENGINE_CSS_UTF8_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace adblock::css {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes `text` as UTF-8 and filters it the way style sheets are filtered
// before tokenizing: CR LF, CR and FF become LF, U+0000 becomes U+FFFD. Each
// maximal invalid byte sequence decodes to one U+FFFD, so any byte string
// gives a well-formed stream. O(n).
std::u32string DecodePreprocessed(std::string_view text);

// Decodes the code point at `text[*pos]` and advances `*pos` past it; a
// maximal invalid byte sequence decodes to one U+FFFD.
// REQUIRES: *pos < text.size().
char32_t NextCodePoint(std::string_view text, size_t* pos);

// Appends the UTF-8 form of `c`; a surrogate or a value above U+10FFFF is
// written as U+FFFD so the output is always valid UTF-8.
void AppendUtf8(char32_t c, std::string* out);

// True when `text` is well-formed UTF-8 (no surrogates, no overlong forms).
bool IsValidUtf8(std::string_view text);

}  // namespace adblock::css

#endif  // COMPONENTS_ADBLOCK_ENGINE_CSS_UTF8_H_
