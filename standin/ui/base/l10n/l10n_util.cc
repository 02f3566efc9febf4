/*
 * Turns message ids into text from the shared resource bundle. The other functions build on the
 * lookup in GetStringUTF16(): the placeholder forms pass its result through
 * ReplaceStringPlaceholders(), and the plural form parses it as an ICU message. A missing text
 * comes out as an empty string, not as an error.
 */
#include "ui/base/l10n/l10n_util.h"

#include <unicode/fieldpos.h>
#include <unicode/fmtable.h>
#include <unicode/locid.h>
#include <unicode/msgfmt.h>
#include <unicode/unistr.h>

#include "base/strings/string_util.h"
#include "base/strings/utf_string_conversions.h"
#include "ui/base/resource/resource_bundle.h"

namespace l10n_util {

std::u16string GetStringUTF16(int message_id) {
  // The range check keeps the cast below from wrapping: 65543 would otherwise look up message 7.
  if (message_id <= 0 || message_id > 0xffff ||
      !ui::ResourceBundle::HasSharedInstance()) {
    return std::u16string();
  }
  std::optional<std::string_view> text =
      ui::ResourceBundle::GetSharedInstance().GetRawDataResource(
          static_cast<uint16_t>(message_id));
  return text ? base::UTF8ToUTF16(*text) : std::u16string();
}

std::u16string GetStringFUTF16(int message_id, const std::u16string& a) {
  return GetStringFUTF16(message_id, std::vector<std::u16string>{a}, nullptr);
}

std::u16string GetStringFUTF16(int message_id,
                               const std::vector<std::u16string>& replacements,
                               std::vector<size_t>* offsets) {
  return base::ReplaceStringPlaceholders(GetStringUTF16(message_id),
                                         replacements, offsets);
}

std::u16string GetPluralStringFUTF16(int message_id, int number) {
  const std::u16string text = GetStringUTF16(message_id);
  // This also covers the case of no bundle, so GetSharedInstance() below is reached only once one
  // exists.
  if (text.empty()) {
    return text;
  }
  UErrorCode status = U_ZERO_ERROR;
  const icu::UnicodeString pattern(text.data(),
                                   static_cast<int32_t>(text.size()));
  icu::MessageFormat format(
      pattern,
      icu::Locale(ui::ResourceBundle::GetSharedInstance().locale().c_str()),
      status);
  const icu::Formattable argument(number);
  icu::UnicodeString result;
  icu::FieldPosition ignored;
  // A malformed pattern has already set a failure in status, so formatting is skipped and the
  // check below returns the empty string.
  if (U_SUCCESS(status)) {
    format.format(&argument, 1, result, ignored, status);
  }
  if (U_FAILURE(status)) {
    return std::u16string();
  }
  return std::u16string(result.getBuffer(),
                        static_cast<size_t>(result.length()));
}

}  // namespace l10n_util
