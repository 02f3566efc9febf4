#include "browser/search_engines/search_engine_provider_util.h"

#include <utility>

#include "base/logging.h"
#include "browser/search_engines/pref_names.h"
#include "components/constants/pref_names.h"
#include "components/pref_registry/pref_registry_syncable.h"
#include "components/prefs/pref_service.h"

void RegisterSearchEngineProviderProfilePrefs(
    user_prefs::PrefRegistrySyncable* registry) {
  registry->RegisterBooleanPref(kDefaultSearchProviderByExtension, false);
  registry->RegisterStringPref(kSyncedDefaultPrivateSearchProviderGUID, "",
                               user_prefs::PrefRegistrySyncable::SYNCABLE_PREF);
  registry->RegisterDictionaryPref(
      kSyncedDefaultPrivateSearchProviderData,
      user_prefs::PrefRegistrySyncable::SYNCABLE_PREF);
}

std::optional<AlternatePrivateSearchEngine> GetAlternatePrivateSearchEngine() {
  // The prepopulated engine records come with the search-engine providers.
  return std::nullopt;
}

void MigrateAlternatePrivateSearchEnginePrefs(PrefService* prefs) {
  if (prefs->GetBoolean(kShowAlternatePrivateSearchEngineToggle) &&
      prefs->GetBoolean(kUseAlternatePrivateSearchEngine)) {
    std::optional<AlternatePrivateSearchEngine> engine =
        GetAlternatePrivateSearchEngine();
    if (!engine) {
      VLOG(1) << "Alternate private search engine not available; the "
                 "private-window choice is migrated later";
      return;
    }
    prefs->SetString(kSyncedDefaultPrivateSearchProviderGUID,
                     engine->sync_guid);
    prefs->SetDict(kSyncedDefaultPrivateSearchProviderData,
                   std::move(engine->data));
  }
  prefs->ClearPref(kShowAlternatePrivateSearchEngineToggle);
  prefs->ClearPref(kUseAlternatePrivateSearchEngine);
}

void SetDefaultSearchVersionPref(PrefService* prefs, bool is_new_profile) {
  if (prefs->FindPreference(kPelvaDefaultSearchVersion)->HasUserSetting()) {
    return;
  }
  prefs->SetInteger(kPelvaDefaultSearchVersion,
                    is_new_profile ? kNewProfileDefaultSearchVersion
                                   : kOldProfileDefaultSearchVersion);
}

void UpdateDefaultPrivateSearchProvider(Profile* profile) {
  // The private-window engine comes with the search-engine providers; until
  // a build has one, no engine follows the choice keys.
}
