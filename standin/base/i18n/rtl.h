// The direction of a text, as the bidirectional algorithm finds it.
//
//   base::i18n::TextDirection d =
//       base::i18n::GetFirstStrongCharacterDirection(title);
//
// Threading: any.

#ifndef STANDIN_BASE_I18N_RTL_H_
#define STANDIN_BASE_I18N_RTL_H_

#include <string_view>

namespace base::i18n {

enum TextDirection {
  UNKNOWN_DIRECTION = 0,
  RIGHT_TO_LEFT = 1,
  LEFT_TO_RIGHT = 2,
};

// The direction of the first character with a strong direction (left to
// right, or right to left for Hebrew and Arabic letters); left to right when
// there is none.
TextDirection GetFirstStrongCharacterDirection(std::u16string_view text);

}  // namespace base::i18n

#endif  // STANDIN_BASE_I18N_RTL_H_
