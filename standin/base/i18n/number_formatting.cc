/*
 * Builds a new ICU formatter on each call, so calls share none.
 */
#include "base/i18n/number_formatting.h"

#include <memory>

#include <unicode/numfmt.h>
#include <unicode/unistr.h>

namespace base {

std::u16string FormatNumber(int64_t number) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::NumberFormat> format(
      icu::NumberFormat::createInstance(status));
  if (U_FAILURE(status) || !format) {
    std::string digits = std::to_string(number);
    // Digits and '-' are ASCII, so widening each char gives valid UTF-16.
    return std::u16string(digits.begin(), digits.end());
  }
  icu::UnicodeString text;
  format->format(static_cast<int64_t>(number), text);
  // getBuffer() need not be null-terminated, so length() bounds the copy.
  return std::u16string(text.getBuffer(), text.getBuffer() + text.length());
}

}  // namespace base
