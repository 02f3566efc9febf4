/*
 * Converts between two-letter country codes and packed integer ids, and holds the process-wide
 * current country.
 */
#include "components/country_codes/country_codes.h"

#include "base/strings/string_util.h"

namespace country_codes {

namespace {
int g_current_country_id = CountryCharsToCountryID('U', 'S');
}  // namespace

int CountryStringToCountryID(std::string_view country) {
  if (country.size() != 2 || !base::IsAsciiAlpha(country[0]) ||
      !base::IsAsciiAlpha(country[1])) {
    return kCountryIDUnknown;
  }
  return CountryCharsToCountryID(base::ToUpperASCII(country[0]),
                                 base::ToUpperASCII(country[1]));
}

std::string CountryIDToCountryString(int country_id) {
  const char c1 = static_cast<char>((country_id >> 8) & 0xff);
  const char c2 = static_cast<char>(country_id & 0xff);
  // The range checks matter because the masks drop high bits: 0x15553 would otherwise read as
  // "US". Lower-case letters are refused too, although parsing accepts them.
  if (country_id < 0 || (country_id >> 16) != 0 || !base::IsAsciiUpper(c1) ||
      !base::IsAsciiUpper(c2)) {
    return std::string();
  }
  return std::string{c1, c2};
}

int GetCurrentCountryID() {
  return g_current_country_id;
}

void SetCurrentCountryIDForTesting(int country_id) {
  g_current_country_id = country_id;
}

}  // namespace country_codes
