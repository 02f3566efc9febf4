// Shortening of texts for display.
//
//   gfx::TruncateString(u"one two three", 9, gfx::WORD_BREAK);  // u"one two…"
//
// Threading: any thread.

#ifndef STANDIN_UI_GFX_TEXT_ELIDER_H_
#define STANDIN_UI_GFX_TEXT_ELIDER_H_

#include <stddef.h>

#include <string>

namespace gfx {

inline constexpr char16_t kEllipsisUTF16[] = u"\u2026";

enum BreakType {
  // Cut between characters (a surrogate pair or a combined character stays
  // whole).
  CHARACTER_BREAK,
  // Cut where a line may break, after the word before the limit; in the
  // middle of a word only when the first word alone is too long.
  WORD_BREAK,
};

// `string` when it has at most `length` UTF-16 units; otherwise its start,
// without the whitespace before the cut, followed by one "…", all of it at
// most `length` units long. Empty for a `length` of 0.
std::u16string TruncateString(const std::u16string& string,
                              size_t length,
                              BreakType break_type);

}  // namespace gfx

#endif  // STANDIN_UI_GFX_TEXT_ELIDER_H_
