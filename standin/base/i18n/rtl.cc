#include "base/i18n/rtl.h"

#include <unicode/ubidi.h>

namespace base::i18n {

TextDirection GetFirstStrongCharacterDirection(std::u16string_view text) {
  switch (ubidi_getBaseDirection(reinterpret_cast<const UChar*>(text.data()),
                                 static_cast<int32_t>(text.size()))) {
    case UBIDI_RTL:
      return RIGHT_TO_LEFT;
    case UBIDI_LTR:
    default:
      // A text without a strong character reads left to right.
      return LEFT_TO_RIGHT;
  }
}

}  // namespace base::i18n
