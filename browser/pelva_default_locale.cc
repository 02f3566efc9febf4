/*
 * Builds the system's locale identifier and splits locale strings into language, script, country,
 * encoding and modifier. GetDefaultLocaleString() reads the system once and keeps the answer, so a
 * later change of region does not show there. ParseLocaleString() remembers its last input and
 * result, and GetDefaultCountryCode() goes through both, falling back to the default country.
 */
#include "browser/pelva_default_locale.h"

#include <map>
#include <optional>

#include "base/no_destructor.h"
#include "base/strings/string_util.h"
#include "mac/foundation/ns_locale.h"

namespace pelva_l10n {
namespace {

constexpr char kDefaultCountryCode[] = "US";

// The last input of ParseLocaleString and its result.
struct ParseCache {
  std::string input;
  // Empty until the first parse, which tells that state from a cached empty input.
  std::optional<LocaleParts> parts;
};

ParseCache& GetParseCache() {
  static base::NoDestructor<ParseCache> cache;
  return *cache;
}

// For example, "zh-hant-tw.UTF-8@x" gives language zh, script Hant, country TW, encoding UTF-8 and
// modifier x. Hyphens become underscores only before the first "." or "@", so the encoding keeps
// its own.
LocaleParts Parse(std::string_view locale) {
  LocaleParts parts;
  if (locale.empty()) {
    return parts;
  }
  std::string text(locale);
  const size_t first_separator = text.find_first_of(".@");
  for (size_t i = 0; i < text.size() && i < first_separator; ++i) {
    if (text[i] == '-') {
      text[i] = '_';
    }
  }
  // The modifier is cut off before the encoding is looked for, so a dot inside it is not taken for
  // the encoding's.
  if (size_t at = text.find('@'); at != std::string::npos) {
    parts.modifier = text.substr(at + 1);
    text.resize(at);
  }
  if (size_t dot = text.find('.'); dot != std::string::npos) {
    parts.encoding = text.substr(dot + 1);
    text.resize(dot);
  }
  const size_t first = text.find('_');
  if (first == std::string::npos) {
    parts.language = base::ToLowerASCII(text);
    return parts;
  }
  parts.language = base::ToLowerASCII(text.substr(0, first));
  size_t country_start = first + 1;
  if (size_t second = text.find('_', first + 1); second != std::string::npos) {
    parts.script =
        base::ToLowerASCII(text.substr(first + 1, second - first - 1));
    if (!parts.script.empty()) {
      parts.script[0] = base::ToUpperASCII(parts.script[0]);
    }
    country_start = second + 1;
  }
  parts.country = base::ToUpperASCII(text.substr(country_start));
  return parts;
}

}  // namespace

std::string GetSystemLocaleIdentifier() {
  const NSLocale locale = NSLocale::currentLocale();
  std::string country = locale.countryCode();
  if (country.empty()) {
    country = kDefaultCountryCode;
  }
  return NSLocale::localeIdentifierFromComponents({
      {NSLocaleLanguageCode, locale.languageCode()},
      {NSLocaleCountryCode, country},
  });
}

const std::string& GetDefaultLocaleString() {
  static const base::NoDestructor<std::string> locale(
      GetSystemLocaleIdentifier());
  return *locale;
}

LocaleParts ParseLocaleString(std::string_view locale) {
  ParseCache& cache = GetParseCache();
  if (cache.parts && cache.input == locale) {
    return *cache.parts;
  }
  cache.input = std::string(locale);
  cache.parts = Parse(locale);
  return *cache.parts;
}

std::string GetDefaultCountryCode() {
  LocaleParts parts = ParseLocaleString(GetDefaultLocaleString());
  return parts.country.empty() ? std::string(kDefaultCountryCode)
                               : parts.country;
}

}  // namespace pelva_l10n
