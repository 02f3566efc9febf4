/*
 * Stores old values in an in-memory preference service, runs the platform's migration entry points
 * and checks which keys hold user values afterwards. Because the tests go through
 * chrome::MigrateObsoleteProfilePrefs and chrome::MigrateObsoleteLocalStatePrefs, they also cover
 * that the system's steps are called from there and in a working order. Profile and local state
 * have a fixture each, and the keys must be registered in SetUp() before a test stores or migrates
 * anything. Several tests migrate more than once on the same service, to show that later starts
 * leave the result alone.
 */
#include "browser/pelva_prefs_migration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/files/file_path.h"
#include "base/values.h"
#include "browser/pelva_profile_prefs.h"
#include "browser/search_engines/pref_names.h"
#include "browser/search_engines/search_engine_provider_util.h"
#include "chrome/browser/prefs/browser_prefs.h"
#include "chrome/common/pref_names.h"
#include "components/constants/pref_names.h"
#include "components/ntp_background_images/common/pref_names.h"
#include "components/pelva_sync/pref_names.h"
#include "components/prefs/pref_registry_simple.h"
#include "components/prefs/testing_pref_service.h"
#include "components/sync_preferences/testing_pref_service_syncable.h"

namespace {

// A value of `default_value`'s type that differs from it.
base::Value OtherValue(const base::Value& default_value) {
  // Clearing can only be observed if the stored value differs from the default, so each type gets
  // a simple change: false becomes true, 0 becomes 1, and a string becomes "1", or "2" where the
  // default is already "1".
  switch (default_value.type()) {
    case base::Value::Type::BOOLEAN:
      return base::Value(!default_value.GetBool());
    case base::Value::Type::INTEGER:
      return base::Value(default_value.GetInt() + 1);
    case base::Value::Type::DOUBLE:
      return base::Value(default_value.GetDouble() + 1);
    case base::Value::Type::STRING:
      return base::Value(default_value.GetString() == "1" ? "2" : "1");
    case base::Value::Type::LIST: {
      base::Value::List list;
      // One element is enough to differ from an empty default list.
      list.Append(1);
      return base::Value(std::move(list));
    }
    case base::Value::Type::DICT: {
      base::Value::Dict dict;
      dict.Set("stored", true);
      return base::Value(std::move(dict));
    }
    default:
      // A registered default of another type fails the test here, so that a new kind of key is not
      // skipped unnoticed.
      ADD_FAILURE();
      return base::Value();
  }
}

class ProfileMigrationTest : public testing::Test {
 protected:
  // The search-engine provider keys are registered by a call of their own. Both calls have to
  // precede Migrate(), whose steps look the keys up.
  void SetUp() override {
    chrome::RegisterProfilePrefs(prefs_.registry());
    RegisterSearchEngineProviderProfilePrefs(prefs_.registry());
  }

  // Runs the platform's whole profile migration, not a single step, so a test sees the combined
  // effect of all of them.
  void Migrate() {
    chrome::MigrateObsoleteProfilePrefs(&prefs_, base::FilePath("/profile"));
  }

  // Asks for a stored value only. GetBoolean() and its like fall back to the default and could not
  // tell a cleared key from one that stores the default's value.
  bool HasUserValue(const char* key) {
    return prefs_.GetUserPref(key) != nullptr;
  }

  sync_preferences::TestingPrefServiceSyncable prefs_;
};

// One move from an old key to a new one. The tests store booleans in both, so a further case has
// to use boolean keys.
struct CopyCase {
  const char* old_key;
  const char* new_key;
};

class CopyThenClearTest : public ProfileMigrationTest,
                          public testing::WithParamInterface<CopyCase> {};

// Checks both halves of the move: the value arrives under the new key, and the old key no longer
// holds one.
TEST_P(CopyThenClearTest, StoredOldValueMovesToTheNewKey) {
  prefs_.SetUserPref(GetParam().old_key, base::Value(true));
  Migrate();
  EXPECT_TRUE(prefs_.GetBoolean(GetParam().new_key));
  EXPECT_FALSE(HasUserValue(GetParam().old_key));
}

// The first run has nothing to copy and must not reset the new key. The second run starts with
// that true still in place, so the false read at the end can only have come from the old key.
TEST_P(CopyThenClearTest, WithoutAStoredOldValueTheNewKeyKeepsItsValue) {
  prefs_.SetUserPref(GetParam().new_key, base::Value(true));
  Migrate();
  EXPECT_TRUE(prefs_.GetBoolean(GetParam().new_key));
  // A stored false is copied too: it is not the default's absence.
  prefs_.SetUserPref(GetParam().old_key, base::Value(false));
  Migrate();
  EXPECT_FALSE(prefs_.GetBoolean(GetParam().new_key));
}

INSTANTIATE_TEST_SUITE_P(
    All,
    CopyThenClearTest,
    testing::Values(CopyCase{kGCMChannelStatus, kPelvaGCMChannelStatus},
                    CopyCase{kHasSeenWelcomePage, kHasSeenPelvaWelcomePage}));

// Inputs are the two stored switches; the expected state is the platform's number: 0 for all tabs,
// 1 for the new tab page, 2 for hidden.
struct BookmarkBarCase {
  bool show_on_all_tabs;
  bool always_show_on_ntp;
  int expected_state;
};

class BookmarkBarMigrationTest
    : public ProfileMigrationTest,
      public testing::WithParamInterface<BookmarkBarCase> {};

// Both switches are stored in every case, even when false. Storing the second one is what makes
// the migration act at all.
TEST_P(BookmarkBarMigrationTest, StoredChoiceBecomesTheVisibilityState) {
  prefs_.SetUserPref(prefs::kShowBookmarkBar,
                     base::Value(GetParam().show_on_all_tabs));
  prefs_.SetUserPref(kAlwaysShowBookmarkBarOnNTP,
                     base::Value(GetParam().always_show_on_ntp));
  Migrate();
  EXPECT_EQ(GetParam().expected_state,
            prefs_.GetInteger(prefs::kBookmarkBarVisibilityState));
  EXPECT_FALSE(HasUserValue(kAlwaysShowBookmarkBarOnNTP));
}

// All four combinations. The first two rows show that the all-tabs switch decides alone when it is
// on, and the other two that the new-tab switch counts only when it is off.
INSTANTIATE_TEST_SUITE_P(All,
                         BookmarkBarMigrationTest,
                         testing::Values(BookmarkBarCase{true, false, 0},
                                         BookmarkBarCase{true, true, 0},
                                         BookmarkBarCase{false, false, 2},
                                         BookmarkBarCase{false, true, 1}));

// The all-tabs switch alone does not start the migration, so no visibility state may be written
// for this profile.
TEST_F(ProfileMigrationTest, NoStoredBookmarkChoiceLeavesTheStateUntouched) {
  prefs_.SetUserPref(prefs::kShowBookmarkBar, base::Value(true));
  Migrate();
  EXPECT_FALSE(HasUserValue(prefs::kBookmarkBarVisibilityState));
}

TEST_F(ProfileMigrationTest, NetworkPredictionChoiceIsResetOnceThenKept) {
  prefs_.SetUserPref(prefs::kNetworkPredictionOptions, base::Value(0));
  Migrate();
  EXPECT_FALSE(HasUserValue(prefs::kNetworkPredictionOptions));
  // With the stored 0 gone, the read falls back to the default, which is 2.
  EXPECT_EQ(2, prefs_.GetInteger(prefs::kNetworkPredictionOptions));

  // The user chooses again; later starts keep the choice.
  prefs_.SetInteger(prefs::kNetworkPredictionOptions, 0);
  // Two more starts follow the new choice. Both must find the marker the first run stored; without
  // it the 0 would be cleared and the default 2 would be back.
  Migrate();
  Migrate();
  EXPECT_EQ(0, prefs_.GetInteger(prefs::kNetworkPredictionOptions));
}

// Stores one key for each of several steps, among them a copy, the bookmark-bar state, the
// one-time reset and plain clears, and demands that a second run leaves all of their results
// alone.
TEST_F(ProfileMigrationTest, SecondRunChangesNothing) {
  prefs_.SetUserPref(kGCMChannelStatus, base::Value(true));
  prefs_.SetUserPref(kAlwaysShowBookmarkBarOnNTP, base::Value(false));
  prefs_.SetUserPref(kVerticalTabsEnabled, base::Value(true));
  prefs_.SetUserPref(kNewTabPageShowTopSites, base::Value(false));
  prefs_.SetUserPref(prefs::kNetworkPredictionOptions, base::Value(0));
  prefs_.SetUserPref(kHangoutsEnabled, base::Value(true));
  prefs_.SetUserPref(pelva_sync::prefs::kSyncSeed, base::Value("words"));
  Migrate();
  // A clone is needed because values() refers to the live store, which would change along with the
  // second run and always compare equal to itself.
  const base::Value::Dict after_first =
      prefs_.user_prefs_store()->values().Clone();
  // Resets the pending-write flag that the first run raised. Afterwards the flag also reveals a
  // step that clears a value and stores it again, which the comparison of values alone would miss.
  prefs_.user_prefs_store()->CommitPendingWrite();
  Migrate();
  EXPECT_EQ(after_first, prefs_.user_prefs_store()->values());
  EXPECT_FALSE(prefs_.user_prefs_store()->has_pending_write());
}

TEST_F(ProfileMigrationTest, VerticalTabsChoiceIsCarriedOver) {
  prefs_.SetUserPref(kVerticalTabsEnabled, base::Value(true));
  Migrate();
  EXPECT_TRUE(prefs_.GetBoolean(prefs::kVerticalTabsEnabled));
  EXPECT_FALSE(HasUserValue(kVerticalTabsEnabled));

  // A false old key leaves the platform's key as it is.
  prefs_.SetUserPref(kVerticalTabsEnabled, base::Value(false));
  Migrate();
  EXPECT_TRUE(prefs_.GetBoolean(prefs::kVerticalTabsEnabled));
}

TEST_F(ProfileMigrationTest, EveryFeatureKeyIsCleared) {
  // The feature registration and the clean-up list must name the same keys.
  sync_preferences::TestingPrefServiceSyncable feature_only;
  RegisterPelvaFeatureProfilePrefs(feature_only.registry());
  const std::vector<std::string>& keys =
      feature_only.registry()->registered_paths();
  // The same number is asserted beside kObsoleteFeatureKeys. A key added to that list alone fails
  // the build there, and one added to the registration alone fails here.
  ASSERT_EQ(63u, keys.size());
  for (const std::string& key : keys) {
    // The default comes from the full profile registry, which must therefore know each feature key
    // as well.
    prefs_.SetUserPref(key, OtherValue(*prefs_.GetDefaultPrefValue(key)));
  }
  Migrate();
  for (const std::string& key : keys) {
    EXPECT_TRUE(prefs_.FindPreference(key)->IsDefaultValue()) << key;
  }
}

// Samples keys from different clean-up steps: the direct clears, the widget list, the new-tab-page
// steps and the sync step. All are given a value other than their default first.
TEST_F(ProfileMigrationTest, ObsoleteKeysAreCleared) {
  const char* kCleared[] = {
      kDefaultBrowserLaunchingCount,
      kPelvaSearchVisitCount,
      kTranslateMigratedFromExtension,
      kFTXAccessToken,
      kCryptoDotComHasInteracted,
      kBinanceRefreshToken,
      kPelvaSuggestedSiteSuggestionsEnabled,
      kCountToBrandedWallpaper,
      kNewTabPageSuperReferralThemesOption,
      kHangoutsEnabled,
      kNewTabPageShowRewards,
      kNewTabPageHideAllWidgets,
      pelva_sync::prefs::kSyncSeed,
      pelva_sync::prefs::kSyncApiVersion,
      pelva_sync::prefs::kSyncV2MigrateNoticeDismissed,
      pelva_sync::prefs::kSyncLeaveChainDetails,
  };
  for (const char* key : kCleared) {
    prefs_.SetUserPref(key, OtherValue(*prefs_.GetDefaultPrefValue(key)));
  }
  // Kept: the chain's live seed, and the one obsolete sync key the clean-up
  // leaves.
  prefs_.SetUserPref(pelva_sync::prefs::kSyncV2Seed, base::Value("seed"));
  prefs_.SetUserPref(pelva_sync::prefs::kSyncLastCompactTimeBookmarks,
                     base::Value("13300000000000000"));
  Migrate();
  for (const char* key : kCleared) {
    EXPECT_FALSE(HasUserValue(key)) << key;
  }
  // The live seed must keep its exact value, because the sync clean-up works on keys right beside
  // it.
  EXPECT_EQ("seed", prefs_.GetString(pelva_sync::prefs::kSyncV2Seed));
  EXPECT_TRUE(HasUserValue(pelva_sync::prefs::kSyncLastCompactTimeBookmarks));
}

// The value has to be carried over, not just cleared: the false stored under the old key must be
// read back from the platform's shortcuts key.
TEST_F(ProfileMigrationTest, StoredTopSitesSwitchMovesToShortcuts) {
  prefs_.SetUserPref(kNewTabPageShowTopSites, base::Value(false));
  Migrate();
  EXPECT_FALSE(prefs_.GetBoolean(prefs::kNtpShortcutsVisible));
  EXPECT_FALSE(HasUserValue(kNewTabPageShowTopSites));
}

// With only the toggle on, nothing is chosen and the toggle is simply cleared. The second half
// stores it again, since the first run removed it.
TEST_F(ProfileMigrationTest, PrivateSearchTogglesAreClearedUnlessBothOn) {
  prefs_.SetUserPref(kShowAlternatePrivateSearchEngineToggle,
                     base::Value(true));
  Migrate();
  EXPECT_FALSE(HasUserValue(kShowAlternatePrivateSearchEngineToggle));

  // Both on: the alternate engine (DuckDuckGo, 501) becomes the choice.
  prefs_.SetUserPref(kShowAlternatePrivateSearchEngineToggle,
                     base::Value(true));
  prefs_.SetUserPref(kUseAlternatePrivateSearchEngine, base::Value(true));
  Migrate();
  EXPECT_FALSE(HasUserValue(kShowAlternatePrivateSearchEngineToggle));
  EXPECT_FALSE(HasUserValue(kUseAlternatePrivateSearchEngine));
  // The choice is stored in two keys, the provider's GUID and its data, and both are checked
  // because the data alone would not show that an engine was selected.
  EXPECT_TRUE(HasUserValue(kSyncedDefaultPrivateSearchProviderGUID));
  EXPECT_EQ(501, prefs_.GetDict(kSyncedDefaultPrivateSearchProviderData)
                     .FindInt("prepopulate_id"));
}

// Works like the profile fixture but on the local-state registry and its own platform entry point;
// the two services share nothing.
class LocalStateMigrationTest : public testing::Test {
 protected:
  void SetUp() override { chrome::RegisterLocalState(local_state_.registry()); }

  // The platform's migration, which ends with the system's.
  void Migrate() { chrome::MigrateObsoleteLocalStatePrefs(&local_state_); }

  TestingPrefServiceSimple local_state_;
};

TEST_F(LocalStateMigrationTest, ObsoleteKeysAreCleared) {
  // The wallet is a dictionary with content, so the test shows that the key is cleared along with
  // everything below it.
  base::Value::Dict wallet;
  wallet.Set("keyring", "x");
  local_state_.SetUserPref(kPelvaWallet, base::Value(std::move(wallet)));
  local_state_.SetUserPref(kPalisarU7KUsage, base::Value(3));
  local_state_.SetUserPref(kDefaultBrowserPromptEnabled, base::Value(false));
  local_state_.SetUserPref(
      ntp_background_images::prefs::kNewTabPageCachedSuperReferralCode,
      base::Value("ref"));
  local_state_.SetUserPref(kPelvaDarkMode, base::Value(1));
  Migrate();
  EXPECT_EQ(nullptr, local_state_.GetUserPref(kPelvaWallet));
  // GetInteger() returns the registered default of -1 once the stored 3 is gone.
  EXPECT_EQ(-1, local_state_.GetInteger(kPalisarU7KUsage));
  // A stored false turning into true shows that the key was cleared and its default applies again.
  EXPECT_TRUE(local_state_.GetBoolean(kDefaultBrowserPromptEnabled));
  EXPECT_EQ(
      nullptr,
      local_state_.GetUserPref(
          ntp_background_images::prefs::kNewTabPageCachedSuperReferralCode));
  // Live keys stay.
  EXPECT_EQ(1, local_state_.GetInteger(kPelvaDarkMode));
}

// Storing dark_mode raises the pending-write flag by itself, so it is reset before the migration.
// It must stay down afterwards: clearing keys that hold no value must not cause a write at each
// start.
TEST_F(LocalStateMigrationTest, LocalStateWithoutObsoleteKeysIsUnchanged) {
  local_state_.SetUserPref(kPelvaDarkMode, base::Value(2));
  local_state_.user_prefs_store()->CommitPendingWrite();
  Migrate();
  EXPECT_FALSE(local_state_.user_prefs_store()->has_pending_write());
  EXPECT_EQ(2, local_state_.GetInteger(kPelvaDarkMode));
}

}  // namespace
