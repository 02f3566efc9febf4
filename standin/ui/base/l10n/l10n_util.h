// Localized texts of the resource packs by message id, with "$1"
// placeholders. A text the loaded packs lack is empty.
//
//   std::u16string folder = l10n_util::GetStringFUTF16(IDS_FOLDER, name);
//
// Threading: any thread once the shared bundle is set up.

#ifndef STANDIN_UI_BASE_L10N_L10N_UTIL_H_
#define STANDIN_UI_BASE_L10N_L10N_UTIL_H_

#include <string>
#include <vector>

namespace l10n_util {

std::u16string GetStringUTF16(int message_id);
// The text with "$1" replaced by `a` ("$$" is a dollar sign).
std::u16string GetStringFUTF16(int message_id, const std::u16string& a);
// The text with "$1" to "$9" replaced by `replacements` in order; `offsets`
// (when given) gets where each replacement starts in the result, by
// placeholder number. A placeholder without a replacement stays as is.
std::u16string GetStringFUTF16(int message_id,
                               const std::vector<std::u16string>& replacements,
                               std::vector<size_t>* offsets);
// The text, an ICU message with one numbered argument ("{0, plural, =1
// {One item} other {# items}}"), formatted for `number` in the bundle's
// locale. Empty when the text is missing or not a valid message.
std::u16string GetPluralStringFUTF16(int message_id, int number);

}  // namespace l10n_util

#endif  // STANDIN_UI_BASE_L10N_L10N_UTIL_H_
