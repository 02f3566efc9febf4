// A profile's preferences for tests of PelvaPrefProvider: every key of the
// map's providers (the system's content settings installed first), the
// managed Palisar lists and "pelva.google_login_default", with a task
// environment for the provider's posted tasks.

#ifndef COMPONENTS_CONTENT_SETTINGS_CORE_BROWSER_PELVA_CONTENT_SETTINGS_TEST_UTIL_H_
#define COMPONENTS_CONTENT_SETTINGS_CORE_BROWSER_PELVA_CONTENT_SETTINGS_TEST_UTIL_H_

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/test/task_environment.h"
#include "components/content_settings/core/browser/content_settings_observer.h"
#include "components/content_settings/core/browser/pelva_content_settings_pref_provider.h"
#include "components/sync_preferences/testing_pref_service_syncable.h"

namespace content_settings {

ContentSettingsPattern P(std::string_view text);
// REQUIRES: `json` is a JSON object (checked).
base::Value::Dict ParseDict(std::string_view json);

// Every change a provider reports, as (primary, secondary, type).
class RecordingObserver : public Observer {
 public:
  struct Change {
    std::string primary;
    std::string secondary;
    ContentSettingsType type;
  };
  void OnContentSettingChanged(const ContentSettingsPattern& primary,
                               const ContentSettingsPattern& secondary,
                               ContentSettingsTypeSet types) override;
  size_t CountOf(ContentSettingsType type) const;

  std::vector<Change> changes;
};

class PelvaPrefProviderTestBase {
 public:
  explicit PelvaPrefProviderTestBase(bool google_login_default = false);
  ~PelvaPrefProviderTestBase();

  // A provider over prefs(); shut down and destroyed with the fixture.
  PelvaPrefProvider* NewProvider(bool off_the_record = false,
                                 bool store_last_modified = true);

  // Shuts down and destroys every provider made so far.
  void DestroyProviders();

  sync_preferences::TestingPrefServiceSyncable& prefs() { return prefs_; }
  // The stored exceptions dictionary of the type `name`.
  const base::Value::Dict& Exceptions(std::string_view name);
  // The setting of `primary,secondary` in the stored dictionary of `name`,
  // or nullopt.
  std::optional<int> StoredSetting(std::string_view name,
                                   std::string_view key);

  base::test::TaskEnvironment task_environment_{
      base::test::TaskEnvironment::TimeSource::MOCK_TIME};

 private:
  sync_preferences::TestingPrefServiceSyncable prefs_;
  std::vector<std::unique_ptr<PelvaPrefProvider>> providers_;
};

}  // namespace content_settings

#endif  // COMPONENTS_CONTENT_SETTINGS_CORE_BROWSER_PELVA_CONTENT_SETTINGS_TEST_UTIL_H_
