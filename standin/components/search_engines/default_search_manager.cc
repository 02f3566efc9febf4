/*
 * Resolves which search engine a profile uses by default: a cached copy of the stored preference,
 * or the resolver's fallback when there is none. The constructor takes the fallback, subscribes to
 * the preference and does a first load; from then on a change notification reloads the cache and
 * then runs the observer with the result. Reads go to the cache alone, while the setter only
 * writes the preference, so a new choice comes back through the same notification path.
 */
#include "components/search_engines/default_search_manager.h"

#include <utility>

#include "base/functional/bind.h"
#include "components/pref_registry/pref_registry_syncable.h"
#include "components/prefs/pref_service.h"
#include "components/search_engines/template_url_data_util.h"
#include "components/search_engines/template_url_prepopulate_data.h"

namespace {

// Shared by all managers in the process and consulted only while a record is being parsed, so
// setting it does not reclassify one already loaded.
DefaultSearchManager::ExtensionRule g_extension_rule = nullptr;

// The user's record takes the prepopulated engine's URLs, keeping what the
// user or sync set: its names, GUID and local id.
void MergeIntoPrepopulatedData(
    const TemplateURLPrepopulateDataResolver* resolver,
    TemplateURLData* data) {
  if (!resolver || data->prepopulate_id <= 0) {
    return;
  }
  for (std::unique_ptr<TemplateURLData>& engine :
       resolver->GetPrepopulatedEngines()) {
    if (engine->prepopulate_id != data->prepopulate_id) {
      continue;
    }
    // The profile's own values go onto the fresh engine first, because the move below replaces the
    // whole record; a field not copied here ends up with the engine's value.
    engine->SetShortName(data->short_name());
    engine->SetKeyword(data->keyword());
    engine->sync_guid = data->sync_guid;
    engine->id = data->id;
    engine->safe_for_autoreplace = data->safe_for_autoreplace;
    engine->date_created = data->date_created;
    engine->last_modified = data->last_modified;
    *data = std::move(*engine);
    return;
  }
}

}  // namespace

// static
void DefaultSearchManager::SetEmbedderExtensionRule(ExtensionRule rule) {
  g_extension_rule = rule;
}

DefaultSearchManager::DefaultSearchManager(
    PrefService* prefs,
    const TemplateURLPrepopulateDataResolver* resolver,
    ObserverCallback change_observer)
    : prefs_(prefs),
      resolver_(resolver),
      change_observer_(std::move(change_observer)) {
  if (resolver_) {
    fallback_ = resolver_->GetFallbackSearch();
  }
  if (prefs_ && prefs_->FindPreference(kDefaultSearchProviderDataPrefName)) {
    pref_change_registrar_.Init(prefs_);
    // Unretained holds because the registrar is a member and drops its subscription when the
    // manager is destroyed.
    pref_change_registrar_.Add(
        kDefaultSearchProviderDataPrefName,
        base::BindRepeating(&DefaultSearchManager::OnDefaultSearchPrefChanged,
                            base::Unretained(this)));
  }
  LoadDefaultSearchEngineFromPrefs();
}

DefaultSearchManager::~DefaultSearchManager() = default;

// static
void DefaultSearchManager::RegisterProfilePrefs(
    user_prefs::PrefRegistrySyncable* registry) {
  registry->RegisterDictionaryPref(kDefaultSearchProviderDataPrefName);
}

// static
std::unique_ptr<TemplateURLData> DefaultSearchManager::LoadFromPrefValue(
    const base::Value::Dict& dict,
    bool controlled_by_extension,
    bool controlled_by_policy,
    const PrefService* prefs,
    const TemplateURLPrepopulateDataResolver* resolver,
    Source* source,
    bool* disabled_by_policy) {
  *disabled_by_policy = false;
  if (dict.empty()) {
    return nullptr;
  }
  // Checked before parsing, since a disabling dictionary need not hold a valid engine; without
  // policy control the flag is ignored.
  if (controlled_by_policy &&
      dict.FindBool(kDisabledByPolicy).value_or(false)) {
    *disabled_by_policy = true;
    *source = FROM_POLICY;
    return nullptr;
  }
  std::unique_ptr<TemplateURLData> data = TemplateURLDataFromDictionary(dict);
  if (!data) {
    return nullptr;
  }
  if (controlled_by_policy) {
    *source = FROM_POLICY;
    return data;
  }
  // The embedder's rule has the last word in both directions; without a rule or prefs the caller's
  // flag stands.
  const bool from_extension =
      g_extension_rule && prefs
          ? g_extension_rule(*prefs, controlled_by_extension)
          : controlled_by_extension;
  if (from_extension) {
    *source = FROM_EXTENSION;
    return data;
  }
  MergeIntoPrepopulatedData(resolver, data.get());
  *source = FROM_USER;
  return data;
}

const TemplateURLData* DefaultSearchManager::GetDefaultSearchEngine(
    Source* source) const {
  // Comes before the fallback: a policy that disables search yields null even though fallback_ may
  // be set.
  if (disabled_by_policy_) {
    *source = stored_source_;
    return nullptr;
  }
  if (stored_) {
    *source = stored_source_;
    return stored_.get();
  }
  *source = FROM_FALLBACK;
  return fallback_.get();
}

void DefaultSearchManager::SetUserSelectedDefaultSearchEngine(
    const TemplateURLData& data) {
  if (!prefs_ || !prefs_->FindPreference(kDefaultSearchProviderDataPrefName)) {
    return;
  }
  prefs_->SetDict(kDefaultSearchProviderDataPrefName,
                  TemplateURLDataToDictionary(data));
}

void DefaultSearchManager::LoadDefaultSearchEngineFromPrefs() {
  // Frees the record GetDefaultSearchEngine() may have handed out, so its callers cannot keep that
  // pointer across a preference change.
  stored_.reset();
  disabled_by_policy_ = false;
  if (!pref_change_registrar_.prefs()) {
    return;
  }
  const PrefService::Preference* pref =
      prefs_->FindPreference(kDefaultSearchProviderDataPrefName);
  stored_ = LoadFromPrefValue(
      prefs_->GetDict(kDefaultSearchProviderDataPrefName),
      /*controlled_by_extension=*/false, pref->IsManaged(), prefs_, resolver_,
      &stored_source_, &disabled_by_policy_);
}

void DefaultSearchManager::OnDefaultSearchPrefChanged() {
  LoadDefaultSearchEngineFromPrefs();
  if (change_observer_) {
    Source source = FROM_FALLBACK;
    const TemplateURLData* data = GetDefaultSearchEngine(&source);
    change_observer_.Run(data, source);
  }
}
