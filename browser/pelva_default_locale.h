// The default locale and country code that browser-wide defaults derive from.
// They come from the operating system's locale, never from the browser's UI
// language, and are fixed for the life of the process once first asked.
//
//   std::string country = pelva_l10n::GetDefaultCountryCode();  // "CA"
//   pelva_l10n::LocaleParts parts =
//       pelva_l10n::ParseLocaleString("de_DE.UTF-8@euro");
//
// Threading: GetDefaultLocaleString() may be called from any thread (its
// one-time set-up is thread-safe). ParseLocaleString() keeps a one-entry
// cache without a lock: call it, and GetDefaultCountryCode(), on the UI thread
// only.

#ifndef BROWSER_PELVA_DEFAULT_LOCALE_H_
#define BROWSER_PELVA_DEFAULT_LOCALE_H_

#include <string>
#include <string_view>

namespace pelva_l10n {

// The parts of a locale string; each is empty when absent.
struct LocaleParts {
  std::string language;  // lower case
  std::string script;    // lower case, first letter upper case
  std::string country;   // upper case
  std::string encoding;  // after the first ".", as written
  std::string modifier;  // after the first "@", as written

  bool operator==(const LocaleParts&) const = default;
};

// The system's locale as language and country joined by "_"; a locale
// without a region reads as the United States ("en" gives "en_US"). Empty
// when the system reports no language.
std::string GetSystemLocaleIdentifier();

// GetSystemLocaleIdentifier() as it was at the first call.
const std::string& GetDefaultLocaleString();

// Splits a locale string such as "zh-hans_cn" or "de_DE.UTF-8@euro". A "-"
// before the first "." or "@" counts as "_". Case changes touch ASCII letters
// only.
LocaleParts ParseLocaleString(std::string_view locale);

// The country of the default locale, or "US" when it has none.
std::string GetDefaultCountryCode();

}  // namespace pelva_l10n

#endif  // BROWSER_PELVA_DEFAULT_LOCALE_H_
