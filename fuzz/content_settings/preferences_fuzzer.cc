// A profile's stored preferences from arbitrary JSON: every value the input
// gives a registered key goes into the user layer as a file would hold it
// (of the key's type or not), then a regular and an off-the-record map are
// built over it (migration, wildcard guard, cookie view) and read. Malformed
// records must be skipped, never a crash.

#include <stddef.h>
#include <stdint.h>

#include <memory>
#include <string_view>

#include "base/json/json_reader.h"
#include "base/run_loop.h"
#include "base/task/single_thread_task_executor.h"
#include "components/constants/pref_names.h"
#include "components/content_settings/core/browser/host_content_settings_map.h"
#include "components/content_settings/core/browser/pelva_content_settings_registry.h"
#include "components/sync_preferences/testing_pref_service_syncable.h"
#include "url/gurl.h"

namespace {

// Preferences files are small; deeper or larger inputs only slow the run.
constexpr size_t kMaxInputSize = 64 * 1024;

void ReadSome(const HostContentSettingsMap& map) {
  static const char* const kUrls[] = {"https://a.com/", "http://b.a.com:8080/",
                                      "file:///x", "https://1.2.3.4/"};
  for (ContentSettingsType type :
       {ContentSettingsType::COOKIES, ContentSettingsType::JAVASCRIPT,
        ContentSettingsType::PELVA_PALISAR, ContentSettingsType::PELVA_ADS,
        ContentSettingsType::PELVA_COOKIES,
        ContentSettingsType::PELVA_FINGERPRINTING_V2}) {
    for (const char* primary : kUrls) {
      map.GetWebsiteSetting(GURL(primary), GURL(kUrls[0]), type);
    }
    map.GetSettingsForOneType(type);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static base::SingleThreadTaskExecutor* executor = [] {
    content_settings::InstallPelvaContentSettings();
    return new base::SingleThreadTaskExecutor();
  }();
  (void)executor;
  if (size > kMaxInputSize) {
    return 0;
  }
  std::optional<base::Value::Dict> input = base::JSONReader::ReadDict(
      std::string_view(reinterpret_cast<const char*>(data), size));
  if (!input) {
    return 0;
  }
  sync_preferences::TestingPrefServiceSyncable prefs;
  HostContentSettingsMap::RegisterProfilePrefs(prefs.registry());
  prefs.registry()->RegisterListPref(kManagedPalisarDisabledForUrls);
  prefs.registry()->RegisterListPref(kManagedPalisarEnabledForUrls);
  prefs.registry()->RegisterBooleanPref(kGoogleLoginControlType, true);
  for (const auto [key, value] : *input) {
    if (prefs.FindPreference(key)) {
      prefs.SetUserPref(key, value.Clone());
    }
  }
  auto map = std::make_unique<HostContentSettingsMap>(&prefs, false, true,
                                                      false);
  auto otr_map =
      std::make_unique<HostContentSettingsMap>(&prefs, true, true, false);
  base::RunLoop().RunUntilIdle();
  ReadSome(*map);
  ReadSome(*otr_map);
  otr_map->ShutdownOnUIThread();
  map->ShutdownOnUIThread();
  base::RunLoop().RunUntilIdle();
  return 0;
}
