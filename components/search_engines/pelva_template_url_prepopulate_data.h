// The system's choice of prepopulated engines: the engine list of each
// country, the default engine by country and data version, the fallback
// default engine, and the default-search manager's rule for records that an
// extension provides. The platform's resolver and default-search manager
// call these through the hooks that start-up installs.
//
//   int id = ChooseDefaultEngineIdForCountry(
//       country_codes::CountryStringToCountryID("DE"), prefs);  // 515
//
// Constant data and pure functions; the UI thread for the preferences.

#ifndef COMPONENTS_SEARCH_ENGINES_PELVA_TEMPLATE_URL_PREPOPULATE_DATA_H_
#define COMPONENTS_SEARCH_ENGINES_PELVA_TEMPLATE_URL_PREPOPULATE_DATA_H_

#include <vector>

#include "base/containers/span.h"
#include "components/search_engines/prepopulated_engines.h"

class PrefService;

namespace TemplateURLPrepopulateData {

// The default engine id for `country_id` and the data version stored in
// `prefs` ("pelva.search.default_version"; the newest tables when `prefs`
// is null, the key is not registered or it holds its default).
int ChooseDefaultEngineIdForCountry(int country_id, const PrefService* prefs);

// The engines offered in `country_id` (the default list for a country with
// none), in order.
std::vector<const PrepopulatedEngine*> GetPelvaEnginesForCountry(
    int country_id);

// The fallback default engine: the chosen id's record in the country's
// list, else Pelva's, else the list's first; null for an empty list.
const PrepopulatedEngine* GetPelvaFallbackEngine(int country_id,
                                                 const PrefService* prefs);

}  // namespace TemplateURLPrepopulateData

namespace pelva_search_engines {

// The stored default record is an extension's when its preference is
// extension-controlled or the profile's by-extension key is true.
bool IsDefaultSearchFromExtension(const PrefService& prefs,
                                  bool controlled_by_extension);

namespace internal {

struct CountryEngine {
  char country[2];
  int engine_id;
};

// The default-engine table of a data version, sorted by country.
base::span<const CountryEngine> GetDefaultEngineTableForVersion(int version);

}  // namespace internal

}  // namespace pelva_search_engines

#endif  // COMPONENTS_SEARCH_ENGINES_PELVA_TEMPLATE_URL_PREPOPULATE_DATA_H_
