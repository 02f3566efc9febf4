/*
 * Runs the profile and local-state migrations against in-memory preference services and checks
 * what is left in the user store. The profile tests share a fixture that registers the old and new
 * keys, store some old values, call Migrate() and then look at the user values, since a plain read
 * would also return registered defaults. Table-driven tests reuse one service for their rows, so
 * each row has to set up the state it depends on. Two tests also run a migration twice and use the
 * store's pending-write flag to show that the second run writes nothing.
 */
#include "components/ntp_background_images/browser/ntp_background_images_prefs.h"

#include <gtest/gtest.h>

#include "base/values.h"
#include "chrome/common/pref_names.h"
#include "components/constants/pref_names.h"
#include "components/ntp_background_images/browser/ntp_background_prefs.h"
#include "components/ntp_background_images/common/pref_names.h"
#include "components/prefs/pref_registry_simple.h"
#include "components/prefs/testing_pref_service.h"

namespace ntp_background_images {
namespace {

// Declares what the profile's registration declares for these steps, plus the
// older custom-background switch, which only some registrations still carry.
class NewTabPageProfileMigrationTest : public testing::Test {
 protected:
  // The defaults matter to the tests: the clearing test stores the opposite or another number for
  // each key, and both the shortcuts and top-sites switches start as true.
  void SetUp() override {
    PrefRegistrySimple* registry = prefs_.registry();
    registry->RegisterBooleanPref(::prefs::kNtpShortcutsVisible, true);
    registry->RegisterBooleanPref(kNewTabPageShowTopSites, true);
    registry->RegisterBooleanPref(kNewTabPageShowRewards, true);
    registry->RegisterBooleanPref(kNewTabPageShowTogether, false);
    registry->RegisterBooleanPref(kNewTabPageHideAllWidgets, false);
    registry->RegisterIntegerPref(kCountToBrandedWallpaper, 0);
    registry->RegisterBooleanPref(kBrandedWallpaperNotificationDismissed,
                                  false);
    registry->RegisterBooleanPref(kNewTabPageShowBrandedBackgroundImage, true);
    registry->RegisterIntegerPref(kNewTabPageSuperReferralThemesOption, 1);
    registry->RegisterBooleanPref(prefs::kNewTabPageCustomBackgroundEnabled,
                                  false);
    NTPBackgroundPrefs::RegisterPref(registry);
  }

  // The profile steps in the order start-up runs them.
  void Migrate() {
    MigrateNewTabPageShowTopSitesPref(&prefs_);
    MigrateNewTabPageCustomBackgroundPref(&prefs_);
    MigrateObsoleteNewTabPageProfilePrefs(&prefs_);
  }

  // GetUserPref looks only at the user store, so null means that the key was cleared or never set,
  // even though GetBoolean or GetInteger would still return a default.
  bool HasUserValue(const char* path) const {
    return prefs_.GetUserPref(path) != nullptr;
  }

  // Replaces the whole dictionary, so all three keys are given and none is filled in from the
  // registered default.
  void SetBackground(const char* type, bool random, const char* selected) {
    base::Value::Dict background;
    background.Set(prefs::kBackgroundTypeKey, type);
    background.Set(prefs::kBackgroundRandomKey, random);
    background.Set(prefs::kBackgroundSelectedValueKey, selected);
    prefs_.SetUserPref(prefs::kNewTabPageBackground,
                       base::Value(std::move(background)));
  }

  TestingPrefServiceSimple prefs_;
};

// Covers both stored values. The true row equals the registered default of the old switch, so it
// shows that a stored value is carried over even when it matches the default.
TEST_F(NewTabPageProfileMigrationTest, StoredTopSitesSwitchMovesToShortcuts) {
  const struct { bool stored; } kCases[] = {{false}, {true}};
  for (const auto& c : kCases) {
    // Starting from the opposite value means that the expected result can only come from the
    // migration. For stored false, the shortcuts switch goes in as true and has to come out as
    // false.
    prefs_.SetBoolean(::prefs::kNtpShortcutsVisible, !c.stored);
    prefs_.SetUserPref(kNewTabPageShowTopSites, base::Value(c.stored));
    Migrate();
    EXPECT_EQ(c.stored, prefs_.GetBoolean(::prefs::kNtpShortcutsVisible))
        << "stored " << c.stored;
    EXPECT_FALSE(HasUserValue(kNewTabPageShowTopSites)) << c.stored;
  }
}

TEST_F(NewTabPageProfileMigrationTest, UnsetTopSitesSwitchKeepsShortcuts) {
  // False differs from the old switch's default of true, so copying an unset switch would turn the
  // shortcuts back on and fail the test.
  prefs_.SetBoolean(::prefs::kNtpShortcutsVisible, false);
  Migrate();
  EXPECT_FALSE(prefs_.GetBoolean(::prefs::kNtpShortcutsVisible));
}

TEST_F(NewTabPageProfileMigrationTest, FormerWidgetAndBrandedKeysAreCleared) {
  // Every value here differs from its registered default, for example 4 against 0 for the
  // wallpaper count and 0 against 1 for the themes option.
  prefs_.SetUserPref(kNewTabPageShowRewards, base::Value(false));
  prefs_.SetUserPref(kNewTabPageShowTogether, base::Value(true));
  prefs_.SetUserPref(kNewTabPageHideAllWidgets, base::Value(true));
  prefs_.SetUserPref(kCountToBrandedWallpaper, base::Value(4));
  prefs_.SetUserPref(kBrandedWallpaperNotificationDismissed, base::Value(true));
  prefs_.SetUserPref(kNewTabPageShowBrandedBackgroundImage, base::Value(false));
  prefs_.SetUserPref(kNewTabPageSuperReferralThemesOption, base::Value(0));
  Migrate();
  for (const char* key : {kNewTabPageShowRewards, kNewTabPageShowTogether,
                          kNewTabPageHideAllWidgets, kCountToBrandedWallpaper,
                          kBrandedWallpaperNotificationDismissed,
                          kNewTabPageShowBrandedBackgroundImage,
                          kNewTabPageSuperReferralThemesOption}) {
    EXPECT_FALSE(HasUserValue(key)) << key;
  }
}

// Crosses the old switch (unset, false, true) with different earlier backgrounds. Only a stored
// true may change the type; a stored false is just cleared, so "color" stays "color". In the last
// row the type is already "custom_image", SetType returns early and the stored dictionary stays as
// it was.
TEST_F(NewTabPageProfileMigrationTest, CustomBackgroundSwitch) {
  const struct {
    const char* name;
    bool set;  // whether the user stored the switch at all
    bool enabled;
    const char* type_before;
    const char* type_after;  // nullptr: the background keeps no user value
  } kCases[] = {
      {"never set", false, false, nullptr, nullptr},
      {"stored false", true, false, nullptr, nullptr},
      {"stored false over colour", true, false, "color", "color"},
      {"stored true", true, true, nullptr, "custom_image"},
      {"stored true over built-in", true, true, "pelva", "custom_image"},
      {"stored true, already custom", true, true, "custom_image",
       "custom_image"},
  };
  for (const auto& c : kCases) {
    // The rows share one service, so the background of the row before has to go. The old switch
    // needs no such reset, because the migration has cleared it or it was never set.
    prefs_.ClearPref(prefs::kNewTabPageBackground);
    if (c.type_before) {
      // Random is stored as true, unlike the registered false, so the checks below can tell a kept
      // flag from a default one.
      SetBackground(c.type_before, /*random=*/true, "stored.png");
    }
    if (c.set) {
      prefs_.SetUserPref(prefs::kNewTabPageCustomBackgroundEnabled,
                         base::Value(c.enabled));
    }
    Migrate();
    EXPECT_FALSE(HasUserValue(prefs::kNewTabPageCustomBackgroundEnabled))
        << c.name;
    const base::Value* stored =
        prefs_.GetUserPref(prefs::kNewTabPageBackground);
    // With no earlier background and no stored true, the migration must not create a dictionary in
    // the user store.
    if (!c.type_after) {
      EXPECT_EQ(nullptr, stored) << c.name;
      continue;
    }
    // An ASSERT stops the test here, since the next line dereferences the pointer.
    ASSERT_TRUE(stored) << c.name;
    const base::Value::Dict& background = stored->GetDict();
    EXPECT_EQ(c.type_after, *background.FindString(prefs::kBackgroundTypeKey))
        << c.name;
    // Only the type is written: the other keys stay as they were, or take the
    // registered defaults when the background was never stored.
    const bool had_background = c.type_before != nullptr;
    // In the "stored true" row the dictionary exists only because of the migration: the scoped
    // update starts from a copy of the registered default and changes the type in it. In the
    // "pelva" row the update edits the stored dictionary, so "stored.png" survives.
    EXPECT_EQ(had_background ? "stored.png" : "",
              *background.FindString(prefs::kBackgroundSelectedValueKey))
        << c.name;
    EXPECT_EQ(had_background,
              background.FindBool(prefs::kBackgroundRandomKey).value_or(false))
        << c.name;
  }
}

// Uses its own service instead of the fixture's, whose SetUp registers the old switch.
// FindPreference then returns null and the step has to return before it reads or clears anything.
TEST_F(NewTabPageProfileMigrationTest, UnregisteredCustomBackgroundSwitch) {
  // A registration without the old switch: the step does nothing.
  TestingPrefServiceSimple prefs;
  NTPBackgroundPrefs::RegisterPref(prefs.registry());
  MigrateNewTabPageCustomBackgroundPref(&prefs);
  EXPECT_EQ(nullptr, prefs.GetUserPref(prefs::kNewTabPageBackground));
}

// Stores values that make the first run do real work: top sites is copied, the type goes from
// "pelva" to "custom_image", and the old keys are cleared. The second run must then find nothing
// left to do.
TEST_F(NewTabPageProfileMigrationTest, SecondRunChangesNothing) {
  prefs_.SetUserPref(kNewTabPageShowTopSites, base::Value(false));
  prefs_.SetUserPref(kNewTabPageShowRewards, base::Value(false));
  prefs_.SetUserPref(kCountToBrandedWallpaper, base::Value(4));
  prefs_.SetUserPref(prefs::kNewTabPageCustomBackgroundEnabled,
                     base::Value(true));
  SetBackground("pelva", /*random=*/false, "");
  Migrate();
  const base::Value::Dict after_first =
      prefs_.user_prefs_store()->values().Clone();
  // Resets the flag that the setup and the first run raised, so that has_pending_write() below
  // speaks for the second run alone.
  prefs_.user_prefs_store()->CommitPendingWrite();
  Migrate();
  EXPECT_EQ(after_first, prefs_.user_prefs_store()->values());
  EXPECT_FALSE(prefs_.user_prefs_store()->has_pending_write());
}

// Registers the keys through the production function, so the test also ties that list to the
// clearing step: each key in the table has to be known to both.
TEST(NewTabPageLocalStateMigrationTest, EveryObsoleteKeyIsCleared) {
  TestingPrefServiceSimple local_state;
  RegisterNewTabPageLocalStatePrefs(local_state.registry());
  base::Value::List created;
  created.Append(1);
  base::Value::Dict info;
  info.Set("theme", "x");
  const struct {
    const char* key;
    base::Value stored;
  } kCases[] = {
      {prefs::kNewTabsCreated, base::Value(created.Clone())},
      {prefs::kSponsoredNewTabsCreated, base::Value(created.Clone())},
      {prefs::kNewTabPageCachedSuperReferralComponentInfo,
       base::Value(info.Clone())},
      {prefs::kNewTabPageCachedSuperReferralComponentData, base::Value("d")},
      {prefs::kNewTabPageCachedSuperReferralCode, base::Value("ref")},
      {prefs::kNewTabPageGetInitialSRComponentInProgress, base::Value(true)},
      {prefs::kCustomizeUsageU7K, base::Value(3)},
  };
  // All keys are stored before the single migration call, so one run has to clear the whole set.
  // The rows are const and base::Value cannot be copied implicitly, hence the Clone().
  for (const auto& c : kCases) {
    local_state.SetUserPref(c.key, c.stored.Clone());
  }
  MigrateObsoleteNewTabPageLocalStatePrefs(&local_state);
  for (const auto& c : kCases) {
    EXPECT_EQ(nullptr, local_state.GetUserPref(c.key)) << c.key;
  }
  // After this commit, a pending write could only come from the second call, which clears keys
  // that no longer have a user value.
  local_state.user_prefs_store()->CommitPendingWrite();
  MigrateObsoleteNewTabPageLocalStatePrefs(&local_state);
  EXPECT_FALSE(local_state.user_prefs_store()->has_pending_write());
}

}  // namespace
}  // namespace ntp_background_images
