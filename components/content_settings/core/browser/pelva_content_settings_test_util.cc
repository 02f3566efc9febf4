/*
 * Supplies the shared parts of the provider tests: pattern and JSON shorthands, an observer that
 * records changes, and a base that owns a preference store and its providers. The base installs
 * the hooks and registers the preferences first, and tests then create providers over that one
 * store. The read helpers look at the stored dictionaries directly, so a test can check what a
 * provider wrote without asking the provider.
 */
#include "components/content_settings/core/browser/pelva_content_settings_test_util.h"

#include <algorithm>

#include "base/check.h"
#include "base/json/json_reader.h"

#include "components/constants/pref_names.h"
#include "components/content_settings/core/browser/host_content_settings_map.h"
#include "components/content_settings/core/browser/pelva_content_settings_registry.h"

namespace content_settings {

ContentSettingsPattern P(std::string_view text) {
  return ContentSettingsPattern::FromString(text);
}

// Malformed JSON, or JSON whose top level is not a dictionary, ends the test process and prints
// the text.
base::Value::Dict ParseDict(std::string_view json) {
  std::optional<base::Value::Dict> dict = base::JSONReader::ReadDict(json);
  CHECK(dict) << json;
  return std::move(*dict);
}

void RecordingObserver::OnContentSettingChanged(
    const ContentSettingsPattern& primary,
    const ContentSettingsPattern& secondary,
    ContentSettingsTypeSet types) {
  // A notification for all types has no single type to ask for, so it is recorded as DEFAULT.
  changes.push_back({primary.ToString(), secondary.ToString(),
                     types.ContainsAllTypes() ? ContentSettingsType::DEFAULT
                                              : types.GetType()});
}

// Notifications for all types count under DEFAULT, not under each type they cover.
size_t RecordingObserver::CountOf(ContentSettingsType type) const {
  return std::count_if(changes.begin(), changes.end(),
                       [type](const Change& c) { return c.type == type; });
}

PelvaPrefProviderTestBase::PelvaPrefProviderTestBase(
    bool google_login_default) {
  // The hooks have to be set before the map registers its preferences, because that step uses the
  // registration function installed here.
  InstallPelvaContentSettings();
  HostContentSettingsMap::RegisterProfilePrefs(prefs_.registry());
  prefs_.registry()->RegisterListPref(kManagedPalisarDisabledForUrls);
  prefs_.registry()->RegisterListPref(kManagedPalisarEnabledForUrls);
  prefs_.registry()->RegisterBooleanPref(kGoogleLoginControlType,
                                         google_login_default);
}

PelvaPrefProviderTestBase::~PelvaPrefProviderTestBase() {
  // Runs while prefs_ is still alive, since members are destroyed after this body.
  DestroyProviders();
}

void PelvaPrefProviderTestBase::DestroyProviders() {
  // Every provider is shut down before the first one is destroyed. A second call finds an empty
  // list and does nothing.
  for (auto& provider : providers_) {
    provider->ShutdownOnUIThread();
  }
  providers_.clear();
}

PelvaPrefProvider* PelvaPrefProviderTestBase::NewProvider(
    bool off_the_record,
    bool store_last_modified) {
  providers_.push_back(std::make_unique<PelvaPrefProvider>(
      &prefs_, off_the_record, store_last_modified,
      /*restore_session=*/false));
  // The base keeps ownership. The pointer is valid until DestroyProviders runs.
  return providers_.back().get();
}

const base::Value::Dict& PelvaPrefProviderTestBase::Exceptions(
    std::string_view name) {
  return prefs_.GetDict(GetPalisarSettingPrefPath(name));
}

std::optional<int> PelvaPrefProviderTestBase::StoredSetting(
    std::string_view name,
    std::string_view key) {
  const base::Value::Dict* record = Exceptions(name).FindDict(key);
  // A missing record and a record without an integer "setting" both give nullopt.
  return record ? record->FindInt("setting") : std::nullopt;
}

}  // namespace content_settings
