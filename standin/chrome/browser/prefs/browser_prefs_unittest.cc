/*
 * Checks at which points the browser's preference routines call an installed delegate, and that no
 * embedder key appears without one. A recording delegate registers one recognisable key per
 * registration step and logs the migration steps; the tests then compare positions in the
 * registry's list of registered paths, or the log. The fixture installs the delegate through the
 * process-wide setter and removes it afterwards, so tests that need it use TEST_F and the one
 * without an embedder uses plain TEST.
 */
#include "chrome/browser/prefs/browser_prefs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/files/file_path.h"
#include "chrome/common/pref_names.h"
#include "components/pref_registry/pref_registry_syncable.h"
#include "components/prefs/testing_pref_service.h"
#include "components/sync_preferences/testing_pref_service_syncable.h"

namespace chrome {
namespace {

// Declares one key per registration step and logs each migration step, so
// that a test sees where the platform's routines call them.
class RecordingDelegate : public BrowserPrefsDelegate {
 public:
  void RegisterLocalState(PrefRegistrySimple* registry) override {
    // Each key of this delegate starts with "embedder.", the prefix that OnlyThePlatformsKeys
    // searches for.
    registry->RegisterBooleanPref("embedder.local_state", false);
  }
  void RegisterBrowsingDataPrefs(
      user_prefs::PrefRegistrySyncable* registry) override {
    registry->RegisterBooleanPref("embedder.browsing_data", false);
  }
  void RegisterSyncDevicePrefs(
      user_prefs::PrefRegistrySyncable* registry) override {
    registry->RegisterBooleanPref("embedder.sync_device", false);
  }
  void RegisterProfilePrefs(
      user_prefs::PrefRegistrySyncable* registry) override {
    registry->RegisterBooleanPref("embedder.profile", false);
  }
  void RegisterProfilePrefsForServices(
      user_prefs::PrefRegistrySyncable* registry) override {
    registry->RegisterBooleanPref("embedder.services", false);
  }
  void MigrateObsoleteLocalStatePrefs(PrefService* local_state) override {
    steps.push_back("local state");
  }
  void MigrateObsoleteProfilePrefsBeforePlatform(PrefService* prefs) override {
    steps.push_back("profile before");
  }
  void MigrateObsoleteProfilePrefsAfterPlatform(PrefService* prefs) override {
    steps.push_back("profile after");
  }

  std::vector<std::string> steps;
};

// The delegate is a member, so it outlives the body of each test, and gtest makes a new fixture
// per test, so its log starts out empty.
class BrowserPrefsDelegateTest : public testing::Test {
 protected:
  void SetUp() override { SetBrowserPrefsDelegate(&delegate_); }
  // Needed because the delegate dies with the fixture, while the global pointer would live on into
  // the next test of the process.
  void TearDown() override { SetBrowserPrefsDelegate(nullptr); }

  RecordingDelegate delegate_;
};

size_t IndexOf(const std::vector<std::string>& order, const std::string& key) {
  auto it = std::find(order.begin(), order.end(), key);
  // A missing key fails the test without stopping it, and the function then returns order.size():
  // 3 for a list of three keys, one past the last valid index.
  EXPECT_NE(order.end(), it) << key;
  return it - order.begin();
}

TEST_F(BrowserPrefsDelegateTest, ProfileStepsRunAtTheirPoints) {
  sync_preferences::TestingPrefServiceSyncable prefs;
  RegisterProfilePrefs(prefs.registry());
  // A reference, not a copy: the services' key registered further down has to show up in the same
  // list.
  const std::vector<std::string>& order = prefs.registry()->registered_paths();
  EXPECT_EQ(0u, IndexOf(order, "embedder.browsing_data"));
  EXPECT_EQ(IndexOf(order, prefs::kSyncLocalDataOutOfSync) + 1,
            IndexOf(order, "embedder.sync_device"));
  // One key from RegisterPlatformProfilePrefs stands for the platform's keys here.
  EXPECT_LT(IndexOf(order, prefs::kBookmarkBarVisibilityState),
            IndexOf(order, "embedder.profile"));
  EXPECT_EQ(order.size() - 1, IndexOf(order, "embedder.profile"));
  // The services' keys come only with their own routine.
  EXPECT_EQ(nullptr, prefs.FindPreference("embedder.services"));
  RegisterProfilePrefsForServices(prefs.registry());
  EXPECT_EQ(order.size() - 1, IndexOf(order, "embedder.services"));
}

TEST_F(BrowserPrefsDelegateTest, LocalStateStepFollowsThePlatformsKeys) {
  TestingPrefServiceSimple local_state;
  RegisterLocalState(local_state.registry());
  const std::vector<std::string>& order =
      local_state.registry()->registered_paths();
  EXPECT_EQ((std::vector<std::string>{prefs::kConfirmToQuitEnabled,
                                      prefs::kMetricsReportingEnabled,
                                      prefs::kProfileLastUsed,
                                      prefs::kBrowserAddPersonEnabled,
                                      prefs::kBrowserGuestModeEnabled,
                                      prefs::kSuppressUnsupportedOSWarning,
                                      prefs::kWasRestarted,
                                      prefs::kHoverCardImagesEnabled,
                                      "embedder.local_state"}),
            order);
}

TEST_F(BrowserPrefsDelegateTest, MigrationsSurroundThePlatformsOwn) {
  sync_preferences::TestingPrefServiceSyncable prefs;
  RegisterProfilePrefs(prefs.registry());
  MigrateObsoleteProfilePrefs(&prefs, base::FilePath("/profile"));
  // The profile's service serves as local state as well, since the recording delegate ignores the
  // argument and just logs the call.
  MigrateObsoleteLocalStatePrefs(&prefs);
  EXPECT_EQ((std::vector<std::string>{"profile before", "profile after",
                                      "local state"}),
            delegate_.steps);
}

TEST(BrowserPrefsWithoutEmbedderTest, OnlyThePlatformsKeys) {
  sync_preferences::TestingPrefServiceSyncable prefs;
  RegisterProfilePrefs(prefs.registry());
  RegisterProfilePrefsForServices(prefs.registry());
  MigrateObsoleteProfilePrefs(&prefs, base::FilePath("/profile"));
  for (const std::string& path : prefs.registry()->registered_paths()) {
    EXPECT_FALSE(path.starts_with("embedder.")) << path;
  }
  // Guards against the loop passing merely because nothing was registered.
  EXPECT_TRUE(prefs.FindPreference(prefs::kSyncLocalDataOutOfSync));
}

}  // namespace
}  // namespace chrome
