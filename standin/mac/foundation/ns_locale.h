// The system's current locale (Foundation's NSLocale), modelled on the
// process's POSIX locale: LC_ALL, else LC_MESSAGES, else LANG. The C and POSIX
// locales (and no locale at all) read as English without a region, since the
// system always reports a language.
//
//   NSLocale locale = NSLocale::currentLocale();
//   locale.languageCode();  // "fr" for LANG=fr_CA.UTF-8
//   locale.countryCode();   // "CA"; empty when the locale has no region
//
// Tests set the locale with ScopedCurrentLocaleForTesting.
// Threading: currentLocale() reads the environment; call it on the UI thread.

#ifndef STANDIN_MAC_FOUNDATION_NS_LOCALE_H_
#define STANDIN_MAC_FOUNDATION_NS_LOCALE_H_

#include <map>
#include <optional>
#include <string>
#include <string_view>

// Component keys of localeIdentifierFromComponents().
inline constexpr char NSLocaleLanguageCode[] = "kCFLocaleLanguageCodeKey";
inline constexpr char NSLocaleCountryCode[] = "kCFLocaleCountryCodeKey";

class NSLocale {
 public:
  // A locale from a POSIX-style identifier ("de_DE.UTF-8@euro", "fr-CA").
  explicit NSLocale(std::string_view identifier);

  static NSLocale currentLocale();

  // Lower-case language code ("en"); never empty.
  const std::string& languageCode() const { return language_code_; }
  // Upper-case region code ("US"), or empty when the locale has none.
  const std::string& countryCode() const { return country_code_; }

  // Joins the language and the country with an underscore ("en_US"); a
  // missing country leaves the language alone. Empty without a language.
  static std::string localeIdentifierFromComponents(
      const std::map<std::string, std::string>& components);

 private:
  std::string language_code_;
  std::string country_code_;
};

// Makes currentLocale() answer `identifier` while it lives.
class ScopedCurrentLocaleForTesting {
 public:
  explicit ScopedCurrentLocaleForTesting(std::string identifier);
  ScopedCurrentLocaleForTesting(const ScopedCurrentLocaleForTesting&) = delete;
  ScopedCurrentLocaleForTesting& operator=(
      const ScopedCurrentLocaleForTesting&) = delete;
  ~ScopedCurrentLocaleForTesting();

 private:
  std::optional<std::string> previous_;
};

#endif  // STANDIN_MAC_FOUNDATION_NS_LOCALE_H_
