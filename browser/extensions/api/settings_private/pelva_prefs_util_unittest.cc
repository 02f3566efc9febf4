/*
 * Compares the extended preference interface with a plain platform PrefsUtil on the same testing
 * profile. The tests cover the merged table, the refusal of keys outside it, and the enforcement
 * shown for the cookie controls mode under different defaults and policies. Registration happens
 * in the fixture's constructor, before a test reads or writes a preference.
 */
#include "browser/extensions/api/settings_private/pelva_prefs_util.h"

#include <map>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "base/test/task_environment.h"
#include "browser/search_engines/pref_names.h"
#include "chrome/browser/content_settings/host_content_settings_map_factory.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/test/base/testing_profile.h"
#include "components/content_settings/core/common/pref_names.h"
#include "components/pelva_palisar/core/browser/pelva_palisar_utils.h"
#include "components/sync_preferences/testing_pref_service_syncable.h"
#include "url/gurl.h"

namespace {

using extensions::settings_api::Enforcement;
using extensions::settings_api::PrefObject;
using extensions::settings_api::PrefType;
using pelva_palisar::ControlType;
using Result = extensions::PrefsUtil::SetPrefResult;

// Member order matters: the task environment has to exist before the profile, and the profile
// before the util that holds its address. Destruction runs the other way round.
class PelvaPrefsUtilTest : public testing::Test {
 protected:
  PelvaPrefsUtilTest() {
    auto* registry = profile_.GetTestingPrefService()->registry();
    // Registering the same preference twice is an error in the registry, so this is done just when
    // the profile has not registered it already.
    if (!profile_.GetPrefs()->FindPreference(kSyncedDefaultPrivateSearchProviderGUID)) {
      registry->RegisterStringPref(kSyncedDefaultPrivateSearchProviderGUID, "");
    }
    // Registered but absent from the allowlist, so a refusal can't be blamed on a preference that
    // does not exist.
    registry->RegisterBooleanPref("pelva.unlisted", false);
  }

  base::test::TaskEnvironment task_environment_;
  TestingProfile profile_;
  PelvaPrefsUtil util_{&profile_};
};

TEST_F(PelvaPrefsUtilTest, AddsTheSystemsEntriesToThePlatformsTable) {
  const extensions::PrefsUtil::TypedPrefMap& platform =
      extensions::PrefsUtil(&profile_).GetAllowlistedKeys();
  const extensions::PrefsUtil::TypedPrefMap& table = util_.GetAllowlistedKeys();
  // Equal addresses show that a second call returns the same map and does not build another.
  EXPECT_EQ(&table, &util_.GetAllowlistedKeys());
  std::map<PrefType, int> added;
  for (const auto& [key, type] : table) {
    auto it = platform.find(key);
    if (it == platform.end()) {
      ++added[type];
    } else {
      // A key found in both tables must keep the platform's type, since the merge would overwrite
      // it silently.
      EXPECT_EQ(type, it->second) << key;
    }
  }
  // 44 booleans, 3 numbers and 2 strings make 49. The sum holds only while no key is in both
  // tables: a shared key would replace an entry and add nothing to the size.
  EXPECT_EQ(table.size(), platform.size() + 49);
  EXPECT_EQ(added[PrefType::kBoolean], 44);
  EXPECT_EQ(added[PrefType::kNumber], 3);
  // "webrtc.ip_handling_policy" and the private engine's GUID.
  EXPECT_EQ(added[PrefType::kString], 2);
  EXPECT_EQ(table.at("webrtc.ip_handling_policy"), PrefType::kString);
  EXPECT_EQ(table.at(kSyncedDefaultPrivateSearchProviderGUID), PrefType::kString);
}

TEST_F(PelvaPrefsUtilTest, UnlistedKeysAreRefusedAndTheGuidIsAString) {
  EXPECT_FALSE(util_.GetPref("pelva.unlisted"));
  EXPECT_EQ(util_.SetPref("pelva.unlisted", base::Value(true)),
            Result::kPrefNotFound);
  // Still the registered default, so the refused write of true did not reach the preference.
  EXPECT_FALSE(profile_.GetPrefs()->GetBoolean("pelva.unlisted"));

  // The number is turned down because the key is a string; the same key then accepts "guid-1" and
  // reads it back.
  EXPECT_EQ(util_.SetPref(kSyncedDefaultPrivateSearchProviderGUID, base::Value(7)),
            Result::kPrefTypeMismatch);
  EXPECT_EQ(util_.SetPref(kSyncedDefaultPrivateSearchProviderGUID,
                          base::Value("guid-1")),
            Result::kSuccess);
  std::optional<PrefObject> guid =
      util_.GetPref(kSyncedDefaultPrivateSearchProviderGUID);
  ASSERT_TRUE(guid);
  EXPECT_EQ(guid->type, PrefType::kString);
  EXPECT_EQ(guid->value, base::Value("guid-1"));
}

TEST_F(PelvaPrefsUtilTest, CookieModeIsEnforcedWhileTheDefaultBlocksAll) {
  // Without a policy only BLOCK yields kEnforced. With one, the platform has already enforced the
  // mode, so ALLOW and BLOCK give the same result.
  static const struct {
    ControlType default_control;
    bool by_policy;
    Enforcement enforcement;
  } kCases[] = {
      {ControlType::BLOCK, false, Enforcement::kEnforced},
      {ControlType::BLOCK_THIRD_PARTY, false, Enforcement::kNone},
      {ControlType::ALLOW, false, Enforcement::kNone},
      {ControlType::ALLOW, true, Enforcement::kEnforced},
      {ControlType::BLOCK, true, Enforcement::kEnforced},
  };
  auto* prefs = profile_.GetTestingPrefService();
  for (const auto& c : kCases) {
    // The fourth case leaves a managed value behind. Unless it is removed, later cases would start
    // out enforced and the default control's effect could not be seen.
    prefs->RemoveManagedPref(prefs::kCookieControlsMode);
    // The empty URL sets the same default control that GetPref looks up.
    pelva_palisar::SetCookieControlType(
        HostContentSettingsMapFactory::GetForProfile(&profile_), prefs,
        c.default_control, GURL());
    if (c.by_policy) {
      prefs->SetManagedPref(prefs::kCookieControlsMode, base::Value(1));
    }
    std::optional<PrefObject> pref = util_.GetPref(prefs::kCookieControlsMode);
    ASSERT_TRUE(pref);
    EXPECT_EQ(pref->enforcement, c.enforcement)
        << static_cast<int>(c.default_control) << " " << c.by_policy;
    // Only the enforcement is the system's; the rest is the platform's.
    std::optional<PrefObject> platform =
        extensions::PrefsUtil(&profile_).GetPref(prefs::kCookieControlsMode);
    EXPECT_EQ(pref->value, platform->value);
    EXPECT_EQ(pref->controlled_by, platform->controlled_by);
  }
}

}  // namespace
