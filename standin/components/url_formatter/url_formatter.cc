#include "components/url_formatter/url_formatter.h"

#include <unicode/uidna.h>
#include <unicode/uspoof.h>

#include <string>

#include "base/check.h"
#include "base/no_destructor.h"
#include "base/strings/string_util.h"
#include "base/strings/utf_string_conversions.h"

namespace url_formatter {
namespace {

constexpr std::string_view kPunycodePrefix = "xn--";
// A DNS label is at most 63 octets; its Unicode form never needs more bytes
// than this.
constexpr int32_t kMaxLabelBytes = 256;

const UIDNA* Uts46() {
  static const UIDNA* const idna = [] {
    UErrorCode status = U_ZERO_ERROR;
    UIDNA* opened = uidna_openUTS46(UIDNA_CHECK_BIDI | UIDNA_CHECK_CONTEXTJ |
                                        UIDNA_NONTRANSITIONAL_TO_UNICODE,
                                    &status);
    CHECK(U_SUCCESS(status));
    return opened;
  }();
  return idna;
}

// Flags mixed scripts beyond what one language writes, invisible marks and
// digits of different systems.
const USpoofChecker* SpoofChecker() {
  static const USpoofChecker* const checker = [] {
    UErrorCode status = U_ZERO_ERROR;
    USpoofChecker* opened = uspoof_open(&status);
    CHECK(U_SUCCESS(status));
    uspoof_setRestrictionLevel(opened, USPOOF_HIGHLY_RESTRICTIVE);
    uspoof_setChecks(opened,
                     USPOOF_RESTRICTION_LEVEL | USPOOF_INVISIBLE |
                         USPOOF_MIXED_NUMBERS | USPOOF_HIDDEN_OVERLAY,
                     &status);
    CHECK(U_SUCCESS(status));
    return opened;
  }();
  return checker;
}

// The label's Unicode form, or the label itself when it does not decode
// cleanly or looks like something it is not.
std::string LabelForDisplay(std::string_view label) {
  if (!base::StartsWith(label, kPunycodePrefix)) {
    return std::string(label);
  }
  char unicode[kMaxLabelBytes];
  UIDNAInfo info = UIDNA_INFO_INITIALIZER;
  UErrorCode status = U_ZERO_ERROR;
  const int32_t length = uidna_labelToUnicodeUTF8(
      Uts46(), label.data(), static_cast<int32_t>(label.size()), unicode,
      kMaxLabelBytes, &info, &status);
  if (U_FAILURE(status) || info.errors != 0 || length <= 0) {
    return std::string(label);
  }
  status = U_ZERO_ERROR;
  const int32_t flags =
      uspoof_checkUTF8(SpoofChecker(), unicode, length, nullptr, &status);
  if (U_FAILURE(status) || flags != 0) {
    return std::string(label);
  }
  return std::string(unicode, static_cast<size_t>(length));
}

}  // namespace

std::u16string IDNToUnicode(std::string_view host) {
  std::string display;
  display.reserve(host.size());
  size_t begin = 0;
  while (true) {
    const size_t dot = host.find('.', begin);
    display += LabelForDisplay(
        host.substr(begin, dot == std::string_view::npos ? dot : dot - begin));
    if (dot == std::string_view::npos) {
      break;
    }
    display += '.';
    begin = dot + 1;
  }
  return base::UTF8ToUTF16(display);
}

}  // namespace url_formatter
