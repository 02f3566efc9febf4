// The stored expirations from arbitrary JSON: the store loads them (skipping
// wrong kinds, deleting unknown types), a manager resets what has expired and
// every site key as at start-up, takes a new decision and expires everything.
// Malformed entries and times at the ends of the 64-bit range must be
// skipped or saturated, never a crash.

#include <stddef.h>
#include <stdint.h>

#include <memory>
#include <string_view>

#include "base/json/json_reader.h"
#include "base/run_loop.h"
#include "base/task/single_thread_task_executor.h"
#include "components/content_settings/core/browser/host_content_settings_map.h"
#include "components/permissions/expiring_permission_store.h"
#include "components/permissions/permission_lifetime_manager.h"
#include "components/permissions/permission_lifetime_pref_names.h"
#include "components/permissions/permission_request.h"
#include "components/sync_preferences/testing_pref_service_syncable.h"
#include "url/gurl.h"

namespace {

// Preferences files are small; larger inputs only slow the run.
constexpr size_t kMaxInputSize = 64 * 1024;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static base::SingleThreadTaskExecutor* executor =
      new base::SingleThreadTaskExecutor();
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
  prefs.registry()->RegisterDictionaryPref(
      permissions::prefs::kPermissionLifetimeRoot);
  prefs.registry()->RegisterDictionaryPref(
      permissions::prefs::kPermissionLifetimeExpirations);
  prefs.SetDict(permissions::prefs::kPermissionLifetimeExpirations,
                std::move(*input));
  auto map = std::make_unique<HostContentSettingsMap>(&prefs, false, true,
                                                      false);
  {
    permissions::PermissionLifetimeManager manager(map.get(), &prefs, nullptr);
    permissions::PermissionRequest request(
        GURL("https://a.test/"), permissions::RequestType::kGeolocation,
        permissions::PermissionRequest::DecidedCallback(), base::OnceClosure());
    request.SetChosenLifetime(base::TimeDelta::Max());
    manager.PermissionDecided(request, GURL("https://a.test/"),
                              GURL("https://b.test/"),
                              permissions::PermissionDecision::kAllow);
    manager.Shutdown();
  }
  // What the manager wrote loads again.
  permissions::ExpiringPermissionStore store(&prefs);
  store.LoadFromPrefs();
  store.TakeGrantsInRange(
      [](permissions::ExpiringPermissionStore::KeyMap& keys) {
        return permissions::ExpiringPermissionStore::KeyRange(keys.begin(),
                                                              keys.end());
      });
  base::RunLoop().RunUntilIdle();
  map->ShutdownOnUIThread();
  base::RunLoop().RunUntilIdle();
  return 0;
}
