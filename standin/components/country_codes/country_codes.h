// Countries as the platform numbers them: the two upper-case letters of the
// code packed into one integer, so "US" is ('U' << 8) | 'S'.
//
//   int id = country_codes::CountryStringToCountryID("DE");
//   country_codes::CountryIDToCountryString(id);  // "DE"
//
// The country of this machine stands in for the one the platform reads from
// the system; tests set it.
//
// Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_COUNTRY_CODES_COUNTRY_CODES_H_
#define STANDIN_COMPONENTS_COUNTRY_CODES_COUNTRY_CODES_H_

#include <string>
#include <string_view>

namespace country_codes {

// The profile's integer preference: the country when the browser was
// installed.
inline constexpr char kCountryIDAtInstall[] = "countryid_at_install";

// The id of no country.
inline constexpr int kCountryIDUnknown = -1;

constexpr int CountryCharsToCountryID(char c1, char c2) {
  return (static_cast<unsigned char>(c1) << 8) | static_cast<unsigned char>(c2);
}

// kCountryIDUnknown unless `country` is two ASCII letters (either case).
int CountryStringToCountryID(std::string_view country);
// The two letters of `country_id`, or "" for an id that is not one.
std::string CountryIDToCountryString(int country_id);

// The country of this machine; "US" until set.
int GetCurrentCountryID();
void SetCurrentCountryIDForTesting(int country_id);

}  // namespace country_codes

#endif  // STANDIN_COMPONENTS_COUNTRY_CODES_COUNTRY_CODES_H_
