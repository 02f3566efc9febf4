/*
 * Swaps ICU's process-wide default locale and later restores the old one by its name.
 */
#include "mac/test/scoped_icu_default_locale.h"

#include <unicode/locid.h>

namespace mac::test {

// The old name is copied in the initializer, before the body changes the default.
ScopedICUDefaultLocale::ScopedICUDefaultLocale(const std::string& name)
    : previous_(icu::Locale::getDefault().getName()) {
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale::setDefault(icu::Locale(name.c_str()), status);
}

ScopedICUDefaultLocale::~ScopedICUDefaultLocale() {
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale::setDefault(icu::Locale(previous_.c_str()), status);
}

}  // namespace mac::test
