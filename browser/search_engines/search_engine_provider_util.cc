/*
 * Keeps two preferences, the GUID and the record of the private-window engine, in step with the
 * engines of the profile's TemplateURLService. An engine in the list is the first source of a
 * record; the update turns to the stored record only when the GUID's engine has left the list. A
 * choice that cannot be resolved is replaced in ResetDefaultPrivateSearchProvider, where the set,
 * update and clear paths meet. The migration writes the same two keys straight from the
 * prepopulated engines, without the service. The version and extension-time helpers work on
 * preferences alone.
 */
#include "browser/search_engines/search_engine_provider_util.h"

#include <stdint.h>

#include <memory>
#include <utility>

#include "base/check.h"
#include "base/logging.h"
#include "base/strings/string_number_conversions.h"
#include "browser/search_engines/pref_names.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/search_engines/template_url_service_factory.h"
#include "components/constants/pref_names.h"
#include "components/pref_registry/pref_registry_syncable.h"
#include "components/prefs/pref_service.h"
#include "components/search_engines/pelva_prepopulated_engines.h"
#include "components/search_engines/template_url.h"
#include "components/search_engines/template_url_data_util.h"
#include "components/search_engines/template_url_prepopulate_data.h"
#include "components/search_engines/template_url_service.h"

namespace {

// The platform's extension preferences: one dictionary per extension id.
constexpr char kExtensionsSettings[] = "extensions.settings";
// Holds a decimal string of microseconds, not a number; GetExtensionLastUpdateTime parses it.
constexpr char kLastUpdateTime[] = "last_update_time";

// The stored record as an engine that can be added, or null: the record is
// synced from other devices, so nothing about it is taken on trust.
std::unique_ptr<TemplateURLData> UsableRecord(const base::Value::Dict& dict) {
  std::unique_ptr<TemplateURLData> data = TemplateURLDataFromDictionary(dict);
  // The null test has to stay first, since the other two read the parsed record.
  if (!data || data->keyword().empty() ||
      !TemplateURL::URLTemplateSupportsReplacement(data->url())) {
    return nullptr;
  }
  return data;
}

}  // namespace

void RegisterSearchEngineProviderProfilePrefs(
    user_prefs::PrefRegistrySyncable* registry) {
  // Registered without the syncable flag, so it stays on this device while the two keys below
  // travel with the user's synced preferences.
  registry->RegisterBooleanPref(kDefaultSearchProviderByExtension, false);
  registry->RegisterStringPref(kSyncedDefaultPrivateSearchProviderGUID, "",
                               user_prefs::PrefRegistrySyncable::SYNCABLE_PREF);
  registry->RegisterDictionaryPref(
      kSyncedDefaultPrivateSearchProviderData,
      user_prefs::PrefRegistrySyncable::SYNCABLE_PREF);
}

std::optional<AlternatePrivateSearchEngine> GetAlternatePrivateSearchEngine() {
  using namespace TemplateURLPrepopulateData;
  // The order is the preference: the first id found wins, so with 515 and 516 in the map but not
  // 501 the result is 515.
  for (int id : {PREPOPULATED_ENGINE_ID_DUCKDUCKGO,
                 PREPOPULATED_ENGINE_ID_DUCKDUCKGO_DE,
                 PREPOPULATED_ENGINE_ID_DUCKDUCKGO_AU_NZ_IE}) {
    if (const PrepopulatedEngine* engine = FindPelvaEngine(id)) {
      std::unique_ptr<TemplateURLData> data =
          TemplateURLDataFromPrepopulatedEngine(*engine);
      // The GUID and the dictionary come from one record, so the two keys filled from them name
      // the same engine.
      return AlternatePrivateSearchEngine{data->sync_guid,
                                          TemplateURLDataToDictionary(*data)};
    }
  }
  return std::nullopt;
}

void MigrateAlternatePrivateSearchEnginePrefs(PrefService* prefs) {
  // With only one toggle true the alternate engine was not in use: the choice keys are left alone
  // and just the toggles are cleared.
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
  // Asks whether a value was ever written, not which: a stored 6 stays 6 even when is_new_profile
  // is true. The key must be registered, as FindPreference returns null otherwise.
  if (prefs->FindPreference(kPelvaDefaultSearchVersion)->HasUserSetting()) {
    return;
  }
  prefs->SetInteger(kPelvaDefaultSearchVersion,
                    is_new_profile ? kNewProfileDefaultSearchVersion
                                   : kOldProfileDefaultSearchVersion);
}

void SetDefaultPrivateSearchProvider(Profile* profile) {
  PrefService* prefs = profile->GetPrefs();
  const std::string guid =
      prefs->GetString(kSyncedDefaultPrivateSearchProviderGUID);
  TemplateURLService* service =
      TemplateURLServiceFactory::GetForProfile(profile);
  // The stored record is not consulted here, unlike in UpdateDefaultPrivateSearchProvider: a GUID
  // that the list does not know gives way to the fallback engine.
  if (!guid.empty() && service) {
    if (const TemplateURL* url = service->GetTemplateURLForGUID(guid)) {
      // Overwrites a record that is already there, so changes made to the engine in the list reach
      // the stored copy.
      prefs->SetDict(kSyncedDefaultPrivateSearchProviderData,
                     TemplateURLDataToDictionary(url->data()));
      return;
    }
  }
  ResetDefaultPrivateSearchProvider(profile);
}

void UpdateDefaultPrivateSearchProvider(Profile* profile) {
  PrefService* prefs = profile->GetPrefs();
  if (!prefs->FindPreference(kSyncedDefaultPrivateSearchProviderGUID)) {
    return;
  }
  const std::string guid =
      prefs->GetString(kSyncedDefaultPrivateSearchProviderGUID);
  if (guid.empty()) {
    ResetDefaultPrivateSearchProvider(profile);
    return;
  }
  TemplateURLService* service =
      TemplateURLServiceFactory::GetForProfile(profile);
  const TemplateURL* url = service->GetTemplateURLForGUID(guid);
  // A GUID without a record leaves only the list to turn to: there is nothing to rebuild an engine
  // from.
  if (prefs->FindPreference(kSyncedDefaultPrivateSearchProviderData)
          ->IsDefaultValue()) {
    if (url) {
      prefs->SetDict(kSyncedDefaultPrivateSearchProviderData,
                     TemplateURLDataToDictionary(url->data()));
    } else {
      ResetDefaultPrivateSearchProvider(profile);
    }
    return;
  }
  // The engine is in the list, so nothing has to be added. The stored record is not refreshed
  // here; SetDefaultPrivateSearchProvider does that.
  if (url) {
    return;
  }
  std::unique_ptr<TemplateURLData> data =
      UsableRecord(prefs->GetDict(kSyncedDefaultPrivateSearchProviderData));
  if (!data) {
    ResetDefaultPrivateSearchProvider(profile);
    return;
  }
  // The service hands out the id of a newly added engine itself and expects none to be set; the
  // stored id may belong to another engine in this list.
  data->id = kInvalidTemplateURLID;
  // The GUID key keeps naming the engine, even if the record's own GUID was
  // written apart from it.
  data->sync_guid = guid;
  service->Add(std::make_unique<TemplateURL>(*data), /*newly_adding=*/true);
}

void ResetDefaultPrivateSearchProvider(Profile* profile) {
  TemplateURLService* service =
      TemplateURLServiceFactory::GetForProfile(profile);
  if (!service) {
    return;
  }
  std::unique_ptr<TemplateURLData> fallback =
      service->prepopulate_data_resolver().GetFallbackSearch();
  // Both early returns come before the first write, so an earlier choice survives them whole.
  if (!fallback) {
    return;
  }
  PrefService* prefs = profile->GetPrefs();
  prefs->SetString(kSyncedDefaultPrivateSearchProviderGUID,
                   fallback->sync_guid);
  prefs->SetDict(kSyncedDefaultPrivateSearchProviderData,
                 TemplateURLDataToDictionary(*fallback));
}

void ClearDefaultPrivateSearchProvider(Profile* profile) {
  DCHECK(TemplateURLServiceFactory::GetForProfile(profile)->loaded());
  PrefService* prefs = profile->GetPrefs();
  prefs->ClearPref(kSyncedDefaultPrivateSearchProviderGUID);
  // Clearing the record along with the GUID keeps the update below from adding the forgotten
  // engine back out of it.
  prefs->ClearPref(kSyncedDefaultPrivateSearchProviderData);
  UpdateDefaultPrivateSearchProvider(profile);
}

base::Time GetExtensionLastUpdateTime(const PrefService* prefs,
                                      const std::string& extension_id) {
  // PrefService treats reading an unregistered key as a programming error, so registration is
  // tested before GetDict.
  if (!prefs->FindPreference(kExtensionsSettings)) {
    return base::Time();
  }
  const base::Value::Dict* extension =
      prefs->GetDict(kExtensionsSettings).FindDict(extension_id);
  const std::string* text =
      extension ? extension->FindString(kLastUpdateTime) : nullptr;
  int64_t us = 0;
  // The result of the parse decides, not `us`: for "12x" the parse fails although `us` may hold 12
  // by then.
  if (!text || !base::StringToInt64(*text, &us)) {
    return base::Time();
  }
  // The count starts at the Windows epoch: "11644473600000000" is the Unix epoch, and "0" gives
  // the null time, the same as no entry.
  return base::Time::FromDeltaSinceWindowsEpoch(base::Microseconds(us));
}
