/*
 * Decides which search engines a country is offered and which of them is its default. The engine
 * list comes from one table by country. The default comes from a family of tables picked by the
 * data version stored in the profile, but a DuckDuckGo id in the country's engine list takes
 * precedence over them. ChooseDefaultEngineIdForCountry yields the id, GetPelvaEnginesForCountry
 * turns the list into records, and GetPelvaFallbackEngine joins both into a single record. The
 * country tables are searched by bisection, so they have to stay sorted by country.
 */
#include "components/search_engines/pelva_template_url_prepopulate_data.h"

#include <algorithm>
#include <iterator>

#include "components/constants/pref_names.h"
#include "components/country_codes/country_codes.h"
#include "components/prefs/pref_service.h"
#include "components/search_engines/pelva_prepopulated_engines.h"
#include "components/search_engines/pelva_search_engines_pref_names.h"

namespace pelva_search_engines {

namespace {

using internal::CountryEngine;

// Default engines by data version: each table lists the countries whose
// default the version decided. Newer versions only ever add countries.
constexpr internal::CountryEngine kDefaultEnginesV26[] = {
    {{'A', 'M'}, 15},  {{'A', 'R'}, 550}, {{'A', 'T'}, 550}, {{'A', 'Z'}, 15},
    {{'B', 'R'}, 550}, {{'B', 'Y'}, 15},  {{'C', 'A'}, 550}, {{'D', 'E'}, 550},
    {{'E', 'S'}, 550}, {{'F', 'R'}, 550}, {{'G', 'B'}, 550}, {{'I', 'N'}, 550},
    {{'I', 'T'}, 550}, {{'K', 'G'}, 15},  {{'K', 'R'}, 67},  {{'K', 'Z'}, 15},
    {{'M', 'D'}, 15},  {{'M', 'X'}, 550}, {{'R', 'U'}, 15},  {{'T', 'J'}, 15},
    {{'T', 'M'}, 15},  {{'U', 'S'}, 550}, {{'U', 'Z'}, 15},
};

// Has no row for Italy, which version 26 adds.
constexpr internal::CountryEngine kDefaultEnginesV25[] = {
    {{'A', 'M'}, 15},  {{'A', 'R'}, 550}, {{'A', 'T'}, 550}, {{'A', 'Z'}, 15},
    {{'B', 'R'}, 550}, {{'B', 'Y'}, 15},  {{'C', 'A'}, 550}, {{'D', 'E'}, 550},
    {{'E', 'S'}, 550}, {{'F', 'R'}, 550}, {{'G', 'B'}, 550}, {{'I', 'N'}, 550},
    {{'K', 'G'}, 15},  {{'K', 'R'}, 67},  {{'K', 'Z'}, 15},  {{'M', 'D'}, 15},
    {{'M', 'X'}, 550}, {{'R', 'U'}, 15},  {{'T', 'J'}, 15},  {{'T', 'M'}, 15},
    {{'U', 'S'}, 550}, {{'U', 'Z'}, 15},
};

// Also serves versions 23 and 24. Korea is absent: its row, with 67, starts at version 25.
constexpr internal::CountryEngine kDefaultEnginesV22[] = {
    {{'A', 'M'}, 15},  {{'A', 'R'}, 550}, {{'A', 'T'}, 550}, {{'A', 'Z'}, 15},
    {{'B', 'R'}, 550}, {{'B', 'Y'}, 15},  {{'C', 'A'}, 550}, {{'D', 'E'}, 550},
    {{'E', 'S'}, 550}, {{'F', 'R'}, 550}, {{'G', 'B'}, 550}, {{'I', 'N'}, 550},
    {{'K', 'G'}, 15},  {{'K', 'Z'}, 15},  {{'M', 'D'}, 15},  {{'M', 'X'}, 550},
    {{'R', 'U'}, 15},  {{'T', 'J'}, 15},  {{'T', 'M'}, 15},  {{'U', 'S'}, 550},
    {{'U', 'Z'}, 15},
};

// Without India, which joins in version 22.
constexpr internal::CountryEngine kDefaultEnginesV21[] = {
    {{'A', 'M'}, 15},  {{'A', 'R'}, 550}, {{'A', 'T'}, 550}, {{'A', 'Z'}, 15},
    {{'B', 'R'}, 550}, {{'B', 'Y'}, 15},  {{'C', 'A'}, 550}, {{'D', 'E'}, 550},
    {{'E', 'S'}, 550}, {{'F', 'R'}, 550}, {{'G', 'B'}, 550}, {{'K', 'G'}, 15},
    {{'K', 'Z'}, 15},  {{'M', 'D'}, 15},  {{'M', 'X'}, 550}, {{'R', 'U'}, 15},
    {{'T', 'J'}, 15},  {{'T', 'M'}, 15},  {{'U', 'S'}, 550}, {{'U', 'Z'}, 15},
};

// Without Argentina and Brazil, which join in version 21.
constexpr internal::CountryEngine kDefaultEnginesV20[] = {
    {{'A', 'M'}, 15},  {{'A', 'T'}, 550}, {{'A', 'Z'}, 15},  {{'B', 'Y'}, 15},
    {{'C', 'A'}, 550}, {{'D', 'E'}, 550}, {{'E', 'S'}, 550}, {{'F', 'R'}, 550},
    {{'G', 'B'}, 550}, {{'K', 'G'}, 15},  {{'K', 'Z'}, 15},  {{'M', 'D'}, 15},
    {{'M', 'X'}, 550}, {{'R', 'U'}, 15},  {{'T', 'J'}, 15},  {{'T', 'M'}, 15},
    {{'U', 'S'}, 550}, {{'U', 'Z'}, 15},
};

// Also serves versions 18 and 19. Austria, Spain and Mexico join in version 20.
constexpr internal::CountryEngine kDefaultEnginesV17[] = {
    {{'A', 'M'}, 15},  {{'A', 'Z'}, 15},  {{'B', 'Y'}, 15},  {{'C', 'A'}, 550},
    {{'D', 'E'}, 550}, {{'F', 'R'}, 550}, {{'G', 'B'}, 550}, {{'K', 'G'}, 15},
    {{'K', 'Z'}, 15},  {{'M', 'D'}, 15},  {{'R', 'U'}, 15},  {{'T', 'J'}, 15},
    {{'T', 'M'}, 15},  {{'U', 'S'}, 550}, {{'U', 'Z'}, 15},
};

// France has 506 here; from version 17 on its row says 550. Version 17 also brings in Canada,
// Germany, the United Kingdom and the United States.
constexpr internal::CountryEngine kDefaultEnginesV16[] = {
    {{'A', 'M'}, 15}, {{'A', 'Z'}, 15}, {{'B', 'Y'}, 15}, {{'F', 'R'}, 506},
    {{'K', 'G'}, 15}, {{'K', 'Z'}, 15}, {{'M', 'D'}, 15}, {{'R', 'U'}, 15},
    {{'T', 'J'}, 15}, {{'T', 'M'}, 15}, {{'U', 'Z'}, 15},
};

// Serves versions 8 to 15. Australia, Germany, Ireland and New Zealand have rows with their own
// DuckDuckGo ids, which the version 16 table does not carry.
constexpr internal::CountryEngine kDefaultEnginesV8[] = {
    {{'A', 'M'}, 15},  {{'A', 'U'}, 516}, {{'A', 'Z'}, 15},  {{'B', 'Y'}, 15},
    {{'D', 'E'}, 515}, {{'F', 'R'}, 506}, {{'I', 'E'}, 516}, {{'K', 'G'}, 15},
    {{'K', 'Z'}, 15},  {{'M', 'D'}, 15},  {{'N', 'Z'}, 516}, {{'R', 'U'}, 15},
    {{'T', 'J'}, 15},  {{'T', 'M'}, 15},  {{'U', 'Z'}, 15},
};

// Serves version 7 and anything lower, zero and negative numbers included. The ten countries with
// 15 join in version 8.
constexpr internal::CountryEngine kDefaultEnginesV7[] = {
    {{'A', 'U'}, 516}, {{'D', 'E'}, 515}, {{'F', 'R'}, 506},
    {{'I', 'E'}, 516}, {{'N', 'Z'}, 516},
};

// The engine lists, by country; every other country uses kDefaultEngines.
constexpr int kDefaultEngines[] = {550, 1, 501, 506, 3, 510};
// The default list with 101 added at the end. Order matters in these lists:
// GetPelvaEnginesForCountry keeps it, and the first engine is the last resort of
// GetPelvaFallbackEngine.
constexpr int kEuropeAndNorthAmericaEngines[] = {550, 1, 501, 506, 3, 510, 101};
// The default list with 15 put in front.
constexpr int kYandexCountriesEngines[] = {15, 550, 1, 501, 506, 3, 510};
// 516 stands in for 501, so the DuckDuckGo default resolves to that id in these countries.
constexpr int kAustraliaIrelandEngines[] = {550, 516, 1, 506, 3, 510, 101};
constexpr int kNewZealandEngines[] = {550, 516, 1, 506, 3, 510};
// 515 stands in for 501, and 506 comes before 1.
constexpr int kGermanyEngines[] = {550, 515, 506, 1, 3, 510, 101};
constexpr int kFranceEngines[] = {550, 506, 1, 501, 3, 510, 101};
// The only list without a DuckDuckGo id, so Korea's default comes from the version tables.
constexpr int kKoreaEngines[] = {550, 67, 68, 1};

// The country is two letters without a terminating null, so it must not be handled as a C string.
// The span points into one of the arrays above and owns nothing.
struct CountryEngines {
  char country[2];
  base::span<const int> engine_ids;
};

// Sorted by country, as FindCountry requires. A row in the wrong place could go unfound, and its
// country would then get kDefaultEngines without any error.
constexpr CountryEngines kEnginesByCountry[] = {
    {{'A', 'M'}, kYandexCountriesEngines},
    {{'A', 'T'}, kEuropeAndNorthAmericaEngines},
    {{'A', 'U'}, kAustraliaIrelandEngines},
    {{'A', 'Z'}, kYandexCountriesEngines},
    {{'B', 'E'}, kEuropeAndNorthAmericaEngines},
    {{'B', 'Y'}, kYandexCountriesEngines},
    {{'C', 'A'}, kEuropeAndNorthAmericaEngines},
    {{'C', 'H'}, kEuropeAndNorthAmericaEngines},
    {{'D', 'E'}, kGermanyEngines},
    {{'D', 'K'}, kEuropeAndNorthAmericaEngines},
    {{'E', 'S'}, kEuropeAndNorthAmericaEngines},
    {{'F', 'I'}, kEuropeAndNorthAmericaEngines},
    {{'F', 'R'}, kFranceEngines},
    {{'G', 'B'}, kEuropeAndNorthAmericaEngines},
    {{'G', 'R'}, kEuropeAndNorthAmericaEngines},
    {{'H', 'U'}, kEuropeAndNorthAmericaEngines},
    {{'I', 'E'}, kAustraliaIrelandEngines},
    {{'I', 'T'}, kEuropeAndNorthAmericaEngines},
    {{'K', 'G'}, kYandexCountriesEngines},
    {{'K', 'R'}, kKoreaEngines},
    {{'K', 'Z'}, kYandexCountriesEngines},
    {{'L', 'U'}, kEuropeAndNorthAmericaEngines},
    {{'M', 'D'}, kYandexCountriesEngines},
    {{'N', 'L'}, kEuropeAndNorthAmericaEngines},
    {{'N', 'O'}, kEuropeAndNorthAmericaEngines},
    {{'N', 'Z'}, kNewZealandEngines},
    {{'P', 'T'}, kEuropeAndNorthAmericaEngines},
    {{'R', 'U'}, kYandexCountriesEngines},
    {{'S', 'E'}, kEuropeAndNorthAmericaEngines},
    {{'T', 'J'}, kYandexCountriesEngines},
    {{'T', 'M'}, kYandexCountriesEngines},
    {{'U', 'S'}, kEuropeAndNorthAmericaEngines},
    {{'U', 'Z'}, kYandexCountriesEngines},
};
// Notices a row lost or added by accident, but not one out of order.
static_assert(std::size(kEnginesByCountry) == 33);

constexpr int CountryIdOf(const char (&country)[2]) {
  return country_codes::CountryCharsToCountryID(country[0], country[1]);
}

// Binary search over a table sorted by country.
template <typename Entry>
const Entry* FindCountry(base::span<const Entry> table, int country_id) {
  // Both sides are compared as country ids, so a table counts as sorted when CountryIdOf ascends
  // from row to row.
  auto it = std::lower_bound(table.begin(), table.end(), country_id,
                             [](const Entry& entry, int id) {
                               return CountryIdOf(entry.country) < id;
                             });
  // In the version 7 table, Japan lands on the New Zealand row, fails the equality test and gives
  // null. A country past the last row lands on the end, which has to be tested before anything is
  // read. The pointer refers into the caller's table.
  return it != table.end() && CountryIdOf(it->country) == country_id ? &*it
                                                                     : nullptr;
}

base::span<const int> EngineIdsForCountry(int country_id) {
  const CountryEngines* entry =
      FindCountry<CountryEngines>(kEnginesByCountry, country_id);
  // Never empty, as the shortest list has four ids.
  return entry ? entry->engine_ids : base::span<const int>(kDefaultEngines);
}

bool IsDuckDuckGo(int id) {
  return id == TemplateURLPrepopulateData::PREPOPULATED_ENGINE_ID_DUCKDUCKGO ||
         id ==
             TemplateURLPrepopulateData::PREPOPULATED_ENGINE_ID_DUCKDUCKGO_DE ||
         id == TemplateURLPrepopulateData::
                   PREPOPULATED_ENGINE_ID_DUCKDUCKGO_AU_NZ_IE;
}

// The newest tables for no stored version or the registered default.
constexpr int kNewestVersion = 26;

int StoredVersion(const PrefService* prefs) {
  if (!prefs) {
    return kNewestVersion;
  }
  const PrefService::Preference* pref =
      prefs->FindPreference(kPelvaDefaultSearchVersion);
  // An unregistered preference or a value that is not an integer counts as no stored version.
  if (!pref || !pref->GetValue()->is_int()) {
    return kNewestVersion;
  }
  const base::Value* default_value =
      prefs->GetDefaultPrefValue(kPelvaDefaultSearchVersion);
  // A value equal to the registered default selects the newest tables whatever its number: a
  // stored 7 with a registered default of 7 yields 26, not 7.
  if (default_value && *default_value == *pref->GetValue()) {
    return kNewestVersion;
  }
  return pref->GetValue()->GetInt();
}

}  // namespace

namespace internal {

base::span<const CountryEngine> GetDefaultEngineTableForVersion(int version) {
  // Each test relies on those above it: the one for 22 covers just 22 to 24 because 25 and up have
  // already returned. A newer table needs a branch above this one and a higher kNewestVersion.
  if (version >= 26) {
    return kDefaultEnginesV26;
  }
  if (version == 25) {
    return kDefaultEnginesV25;
  }
  if (version >= 22) {
    return kDefaultEnginesV22;
  }
  if (version == 21) {
    return kDefaultEnginesV21;
  }
  if (version == 20) {
    return kDefaultEnginesV20;
  }
  if (version >= 17) {
    return kDefaultEnginesV17;
  }
  if (version == 16) {
    return kDefaultEnginesV16;
  }
  if (version >= 8) {
    return kDefaultEnginesV8;
  }
  return kDefaultEnginesV7;
}

}  // namespace internal

bool IsDefaultSearchFromExtension(const PrefService& prefs,
                                  bool controlled_by_extension) {
  if (controlled_by_extension) {
    return true;
  }
  // GetBoolean expects a registered preference, so the lookup guards it; a profile without the key
  // counts as not set by an extension.
  return prefs.FindPreference(kDefaultSearchProviderByExtension) &&
         prefs.GetBoolean(kDefaultSearchProviderByExtension);
}

}  // namespace pelva_search_engines

namespace TemplateURLPrepopulateData {

int ChooseDefaultEngineIdForCountry(int country_id, const PrefService* prefs) {
  using pelva_search_engines::internal::CountryEngine;
  const CountryEngine* entry = pelva_search_engines::FindCountry<CountryEngine>(
      pelva_search_engines::internal::GetDefaultEngineTableForVersion(
          pelva_search_engines::StoredVersion(prefs)),
      country_id);
  // No row means Google: Korea gives 1 at version 22 and 67 at version 25.
  const int table_id = entry ? entry->engine_id : PREPOPULATED_ENGINE_ID_GOOGLE;
  // The country's list is asked before the table's answer is used: Germany returns 515 and France
  // 501, whatever version is stored.
  for (int id : pelva_search_engines::EngineIdsForCountry(country_id)) {
    if (pelva_search_engines::IsDuckDuckGo(id)) {
      return id;
    }
  }
  // Pelva is never returned as the default id; a table row with 550 turns into Google's 1.
  return table_id == PREPOPULATED_ENGINE_ID_PELVA
             ? PREPOPULATED_ENGINE_ID_GOOGLE
             : table_id;
}

std::vector<const PrepopulatedEngine*> GetPelvaEnginesForCountry(
    int country_id) {
  std::vector<const PrepopulatedEngine*> engines;
  for (int id : pelva_search_engines::EngineIdsForCountry(country_id)) {
    const PrepopulatedEngine* engine = FindPelvaEngine(id);
    // The list stops at the first id without a record, so each id used in the country lists needs
    // an entry in the engine map.
    if (!engine) {
      break;
    }
    // Points to a constant record; the caller owns only the vector.
    engines.push_back(engine);
  }
  return engines;
}

const PrepopulatedEngine* GetPelvaFallbackEngine(int country_id,
                                                 const PrefService* prefs) {
  const int id = ChooseDefaultEngineIdForCountry(country_id, prefs);
  const std::vector<const PrepopulatedEngine*> engines =
      GetPelvaEnginesForCountry(country_id);
  // The chosen id is looked for in the whole list before Pelva is tried, so its position there
  // does not matter. The cast gives both elements of the braced list the type int; with an enum
  // next to an int, the list's type could not be deduced.
  for (int wanted : {id, static_cast<int>(PREPOPULATED_ENGINE_ID_PELVA)}) {
    for (const PrepopulatedEngine* engine : engines) {
      if (engine->id == wanted) {
        return engine;
      }
    }
  }
  // With neither found, the country's first engine is used.
  return engines.empty() ? nullptr : engines.front();
}

}  // namespace TemplateURLPrepopulateData
