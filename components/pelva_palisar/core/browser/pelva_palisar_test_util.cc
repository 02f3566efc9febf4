/*
 * Sets up a profile's content settings in the order they depend on: task environment, preference
 * keys, map, cookie settings. The map and the cookie settings work on the one preference store.
 */
#include "components/pelva_palisar/core/browser/pelva_palisar_test_util.h"

#include "base/task/sequenced_task_runner.h"
#include "components/constants/pref_names.h"
#include "components/content_settings/core/browser/pelva_content_settings_registry.h"

namespace pelva_palisar {

void RegisterContentSettingsPrefsForTesting(
    user_prefs::PrefRegistrySyncable* registry) {
  // The map's keys are those of the registered types, the system's included.
  content_settings::InstallPelvaContentSettings();
  HostContentSettingsMap::RegisterProfilePrefs(registry);
  content_settings::CookieSettings::RegisterProfilePrefs(registry);
  registry->RegisterListPref(kManagedPalisarDisabledForUrls);
  registry->RegisterListPref(kManagedPalisarEnabledForUrls);
}

TestContentSettings::TestContentSettings(bool off_the_record)
    : task_environment_(
          base::SequencedTaskRunner::HasCurrentDefault()
              ? nullptr
              : std::make_unique<base::test::TaskEnvironment>()) {
  // The map reads its keys from the preferences as it is built, so they must be registered by
  // then.
  RegisterContentSettingsPrefsForTesting(prefs_.registry());
  map_ = std::make_unique<HostContentSettingsMap>(&prefs_, off_the_record, true,
                                                  false);
  cookie_settings_ = base::MakeRefCounted<content_settings::CookieSettings>(
      map_.get(), &prefs_, off_the_record);
}

TestContentSettings::~TestContentSettings() {
  // The preferences and any task environment made here outlive this call, since members are
  // destroyed only after the body.
  map_->ShutdownOnUIThread();
}

}  // namespace pelva_palisar
