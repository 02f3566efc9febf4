#include "ui/gfx/text_elider.h"

#include <memory>

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace gfx {

namespace {

// The last boundary of `breaks` over `text` at or before `index`; 0 when
// only the start is one. Walked from the start, so that a position inside
// a surrogate pair is never taken for its code point's start.
int32_t LastBoundaryAtOrBefore(icu::BreakIterator& breaks,
                               const icu::UnicodeString& text,
                               int32_t index) {
  breaks.setText(text);
  int32_t last = breaks.first();
  for (int32_t next = breaks.next();
       next != icu::BreakIterator::DONE && next <= index;
       next = breaks.next()) {
    last = next;
  }
  return last;
}

// The last character boundary at or before `index`, so that no surrogate
// pair or combined character is split.
int32_t CharacterBoundaryAtOrBefore(const icu::UnicodeString& text,
                                    int32_t index) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::BreakIterator> characters(
      icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(),
                                                  status));
  if (U_FAILURE(status)) {
    // Never cut between the halves of a surrogate pair.
    if (index > 0 && index < text.length() && U16_IS_TRAIL(text[index]) &&
        U16_IS_LEAD(text[index - 1])) {
      --index;
    }
    return index;
  }
  return LastBoundaryAtOrBefore(*characters, text, index);
}

// The last place at or before `index` where a line may break; 0 when only
// the start is one.
int32_t LineBreakAtOrBefore(const icu::UnicodeString& text, int32_t index) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::BreakIterator> lines(
      icu::BreakIterator::createLineInstance(icu::Locale::getDefault(),
                                             status));
  if (U_FAILURE(status)) {
    return 0;
  }
  return LastBoundaryAtOrBefore(*lines, text, index);
}

}  // namespace

std::u16string TruncateString(const std::u16string& string,
                              size_t length,
                              BreakType break_type) {
  if (string.size() <= length) {
    return string;
  }
  if (length == 0) {
    return std::u16string();
  }
  if (length == 1) {
    return kEllipsisUTF16;
  }
  const icu::UnicodeString text(false, string.data(),
                                static_cast<int32_t>(string.size()));
  // Room for the text before the ellipsis.
  const int32_t room = static_cast<int32_t>(length - 1);
  int32_t cut = 0;
  if (break_type == WORD_BREAK) {
    cut = LineBreakAtOrBefore(text, room);
  }
  if (cut == 0) {
    cut = CharacterBoundaryAtOrBefore(text, room);
  }
  // The cut goes before the whitespace that ends the kept part.
  while (cut > 0) {
    UChar32 previous = text.char32At(cut - 1);
    if (!u_isUWhiteSpace(previous)) {
      break;
    }
    cut -= U16_LENGTH(previous);
  }
  return string.substr(0, static_cast<size_t>(cut)) + kEllipsisUTF16;
}

}  // namespace gfx
