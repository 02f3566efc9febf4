// A profile's content settings for tests: testing preferences with every key
// the map and cookie settings use, the map, and the cookie settings.

#ifndef COMPONENTS_PELVA_PALISAR_CORE_BROWSER_PELVA_PALISAR_TEST_UTIL_H_
#define COMPONENTS_PELVA_PALISAR_CORE_BROWSER_PELVA_PALISAR_TEST_UTIL_H_

#include <memory>

#include "base/test/task_environment.h"
#include "components/content_settings/core/browser/cookie_settings.h"
#include "components/content_settings/core/browser/host_content_settings_map.h"
#include "components/sync_preferences/testing_pref_service_syncable.h"

namespace user_prefs {
class PrefRegistrySyncable;
}

namespace pelva_palisar {

// The content-settings keys of a profile, including the managed Palisar
// lists; installs the system's content settings first.
void RegisterContentSettingsPrefsForTesting(
    user_prefs::PrefRegistrySyncable* registry);

// Brings its own task environment unless the test has one: the profile's
// preference provider posts tasks.
class TestContentSettings {
 public:
  explicit TestContentSettings(bool off_the_record = false);
  ~TestContentSettings();

  sync_preferences::TestingPrefServiceSyncable& prefs() { return prefs_; }
  HostContentSettingsMap* map() { return map_.get(); }
  content_settings::CookieSettings* cookie_settings() {
    return cookie_settings_.get();
  }

 private:
  std::unique_ptr<base::test::TaskEnvironment> task_environment_;
  sync_preferences::TestingPrefServiceSyncable prefs_;
  std::unique_ptr<HostContentSettingsMap> map_;
  scoped_refptr<content_settings::CookieSettings> cookie_settings_;
};

}  // namespace pelva_palisar

#endif  // COMPONENTS_PELVA_PALISAR_CORE_BROWSER_PELVA_PALISAR_TEST_UTIL_H_
