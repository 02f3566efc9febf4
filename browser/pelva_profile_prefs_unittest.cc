/*
 * Checks what a new profile and a new Local State read before anything is stored, and that a
 * stored value wins over the default. The tests run the platform's complete registration routines
 * against in-memory preference services, so they cover the hooks and the place of each call as
 * well as the values. One group checks profile defaults, flags and key order, another the asked
 * counters that depend on a feature, and the last the Local State defaults, including one that
 * depends on the release channel. Features and channels are overridden before registration,
 * because that is when defaults are chosen.
 */
#include "browser/pelva_profile_prefs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/test/scoped_feature_list.h"
#include "base/values.h"
#include "browser/pelva_local_state_prefs.h"
#include "browser/search_engines/pref_names.h"
#include "browser/search_engines/search_engine_provider_util.h"
#include "chrome/browser/prefs/browser_prefs.h"
#include "chrome/common/channel_info.h"
#include "chrome/common/pref_names.h"
#include "components/constants/pref_names.h"
#include "components/ntp_background_images/common/pref_names.h"
#include "components/pelva_search/common/features.h"
#include "components/pelva_sync/pref_names.h"
#include "components/pref_registry/pref_registry_syncable.h"
#include "components/prefs/testing_pref_service.h"
#include "components/sync_preferences/testing_pref_service_syncable.h"

namespace {

using user_prefs::PrefRegistrySyncable;

class PelvaProfilePrefsTest : public testing::Test {
 protected:
  // Goes through the platform's entry point instead of calling the system's routines directly, so
  // a missing or misplaced hook also fails. The search-engine provider keys have their own
  // registration call and are added afterwards.
  void SetUp() override {
    chrome::RegisterProfilePrefs(prefs_.registry());
    RegisterSearchEngineProviderProfilePrefs(prefs_.registry());
  }

  sync_preferences::TestingPrefServiceSyncable prefs_;
};

TEST_F(PelvaProfilePrefsTest, NewProfileReadsTheSystemsDefaults) {
  // base::Value compares type as well as content, so Value(0) does not equal Value(false). The
  // 64-bit entries are expected as the text "0", the form in which they are held.
  const struct {
    const char* key;
    base::Value expected;
  } kCases[] = {
      {prefs::kRestoreOnStartup, base::Value(1)},
      {prefs::kSearchSuggestEnabled, base::Value(false)},
      {prefs::kNetworkPredictionOptions, base::Value(2)},
      {prefs::kOfferTranslateEnabled, base::Value(false)},
      {prefs::kPromptForDownload, base::Value(true)},
      {prefs::kAIModeSettings, base::Value(-1)},
      {prefs::kBookmarksSidePanelViewType, base::Value(0)},
      {prefs::kNtpCustomLinksVisible, base::Value(false)},
      {prefs::kWebRtcTextLogCollectionAllowed, base::Value(false)},
      {kAdsBlocked, base::Value("0")},
      {kTabHoverMode, base::Value(1)},
      {kPelvaDefaultSearchVersion, base::Value(31)},
      {kNewTabPageSuperReferralThemesOption, base::Value(1)},
      {kAlwaysShowBookmarkBarOnNTP, base::Value(true)},
      {kLinkedInEmbedControlType, base::Value(false)},
      {kPelvaAutofillPrivateWindows, base::Value(true)},
      {kSidePanelWidth, base::Value(320)},
      {kVerticalTabsExpandedWidth, base::Value(220)},
      {kPlaylistEnabled, base::Value(true)},
      {kPlaylistCache, base::Value(true)},
      {kLumovexEnabled, base::Value(false)},
      {kLocalhostAccessDefaultContentSetting, base::Value(0)},
      {pelva_sync::prefs::kSyncApiVersion, base::Value("0")},
      {pelva_sync::prefs::kResetDevicesProgressTokenTime, base::Value("0")},
  };
  for (const auto& c : kCases) {
    const PrefService::Preference* pref = prefs_.FindPreference(c.key);
    // Stops the test on an unregistered key, since the checks below dereference the pointer.
    ASSERT_TRUE(pref) << c.key;
    EXPECT_EQ(c.expected, *pref->GetValue()) << c.key;
    // Equal content is not enough: the value must come from the default layer, not from a store
    // that happens to hold the same one.
    EXPECT_TRUE(pref->IsDefaultValue()) << c.key;
  }
}

TEST_F(PelvaProfilePrefsTest, StoredValueWinsOverTheNewDefault) {
  prefs_.SetUserPref(prefs::kOfferTranslateEnabled, base::Value(true));
  EXPECT_TRUE(prefs_.GetBoolean(prefs::kOfferTranslateEnabled));
  // Removes the user's value alone, which uncovers the system's default of false again.
  prefs_.ClearPref(prefs::kOfferTranslateEnabled);
  EXPECT_FALSE(prefs_.GetBoolean(prefs::kOfferTranslateEnabled));
}

TEST_F(PelvaProfilePrefsTest, CounterIsStoredAsTextOnceWritten) {
  EXPECT_EQ(0u, prefs_.GetUint64(kAdsBlocked));
  // Writing a value equal to the default still creates a user entry. GetUint64 reads 0 both before
  // and after, so the test looks at the user store itself to see the difference.
  prefs_.SetUint64(kAdsBlocked, 0);
  ASSERT_TRUE(prefs_.GetUserPref(kAdsBlocked));
  EXPECT_EQ(base::Value("0"), *prefs_.GetUserPref(kAdsBlocked));
}

TEST_F(PelvaProfilePrefsTest, NewTabPageBackgroundDefault) {
  const base::Value::Dict& background =
      prefs_.GetDict(ntp_background_images::prefs::kNewTabPageBackground);
  // The exact size makes an added entry fail here, even if the three known ones keep their values.
  EXPECT_EQ(3u, background.size());
  EXPECT_EQ("pelva", *background.FindString("type"));
  EXPECT_EQ(false, background.FindBool("random"));
  EXPECT_EQ("", *background.FindString("selected_value"));
  EXPECT_TRUE(prefs_
                  .GetList(ntp_background_images::prefs::
                               kNewTabPageCustomBackgroundImageList)
                  .empty());
}

// Walks every path in the registry, the platform's included, and sorts each into one of four
// groups: content settings (skipped), listed platform keys, the two synced private-search keys,
// and the rest, which must have no flag.
TEST_F(PelvaProfilePrefsTest, SystemKeysCarryNoFlagsAndOverridesKeepThem) {
  // Keys the platform registered with a flag keep it under the new default.
  EXPECT_EQ(PrefRegistrySyncable::SYNCABLE_PREF,
            prefs_.FindPreference(prefs::kOfferTranslateEnabled)
                ->registration_flags());
  EXPECT_EQ(PrefRegistrySyncable::SYNCABLE_PREF,
            prefs_.FindPreference(prefs::kNetworkPredictionOptions)
                ->registration_flags());

  // Everything else is the system's: no flag, except the two synced
  // private-search keys.
  const std::vector<std::string> kPlatformKeys = {
      prefs::kRestoreOnStartup,      prefs::kPromptForDownload,
      prefs::kOfferTranslateEnabled, prefs::kAlternateErrorPagesEnabled,
      prefs::kSearchSuggestEnabled,  prefs::kNetworkPredictionOptions,
      prefs::kHideWebStoreIcon,      prefs::kPasswordLeakDetectionEnabled,
      prefs::kNtpCustomLinksVisible, prefs::kNtpShortcutsVisible,
      prefs::kShowBookmarkBar,       prefs::kBookmarkBarVisibilityState,
  };
  for (const std::string& path : prefs_.registry()->registered_paths()) {
    // registration_flags() is compared whole, so a syncable key with an additional flag fails too.
    const uint32_t flags = prefs_.FindPreference(path)->registration_flags();
    if (path.starts_with("profile.content_settings.") ||
        path.starts_with("profile.default_content_setting_values.")) {
      // Content-settings keys take their flags from the type's registration.
      continue;
    }
    if (std::find(kPlatformKeys.begin(), kPlatformKeys.end(), path) !=
        kPlatformKeys.end()) {
      EXPECT_EQ(PrefRegistrySyncable::SYNCABLE_PREF, flags) << path;
    } else if (path == kSyncedDefaultPrivateSearchProviderGUID ||
               path == kSyncedDefaultPrivateSearchProviderData) {
      EXPECT_EQ(PrefRegistrySyncable::SYNCABLE_PREF, flags) << path;
    } else {
      // A newly registered key lands here unless it is listed above, so giving it a sync flag
      // fails the test until the list is extended on purpose.
      EXPECT_EQ(0u, flags) << path;
    }
  }
}

// Uses registered_paths(), which keeps the order of registration. Most checks ask for "somewhere
// before"; those with an added number ask for an exact distance, so one key inserted between the
// pair breaks them.
TEST_F(PelvaProfilePrefsTest, KeysAreDeclaredInTheRoutinesOrder) {
  const std::vector<std::string>& order = prefs_.registry()->registered_paths();
  // Returns the key's position. A missing key is reported and gives the list's size, one past the
  // last position, so the comparison that follows still runs.
  auto index = [&](const char* key) {
    auto it = std::find(order.begin(), order.end(), key);
    EXPECT_NE(order.end(), it) << key;
    return it - order.begin();
  };
  // Change points inside the platform's routine.
  EXPECT_LT(index(kClearSiteSettingsOnExit), index(kClearKivrenDataOnExit));
  EXPECT_LT(index(kClearKivrenDataOnExit),
            index(kManagedPalisarDisabledForUrls));
  EXPECT_EQ(index(kManagedPalisarDisabledForUrls) + 1,
            index(kManagedPalisarEnabledForUrls));
  EXPECT_EQ(index(prefs::kSyncLocalDataOutOfSync) + 1,
            index(pelva_sync::prefs::kResetDevicesProgressTokenTime));
  // The system's routine runs last, starting with the counters and ending
  // with its last three keys (and the network-prediction mark).
  EXPECT_LT(index(prefs::kBookmarkBarVisibilityState), index(kAdsBlocked));
  EXPECT_LT(index(kAdsBlocked), index(pelva_sync::prefs::kSyncV2Seed));
  // Depends on the asked counters being registered, hence on the search API feature being on
  // without any override, as the second half of the feature test also expects.
  EXPECT_LT(index(kNewTabPageShowsOptions), index(kDailyAsked));
  EXPECT_LT(index(kDailyAsked), index(kShowNTPSearchBox));
  EXPECT_LT(index(pelva_sync::prefs::kSyncV2MigrateNoticeDismissed),
            index(kHangoutsEnabled));
  EXPECT_LT(index(kAlwaysShowBookmarkBarOnNTP), index(kPlaylistEnabled));
  EXPECT_LT(index(kLocalhostAccessDefaultContentSetting),
            index(kTranslateMigratedFromExtension));
  // A distance of two leaves room for one key between them, kRequestOTRActionOption.
  EXPECT_EQ(index(kTranslateMigratedFromExtension) + 2,
            index(kShowAllBookmarksButton));
}

TEST(PelvaProfilePrefsFeatureTest, AskedCountersExistOnlyWithTheFeatureOn) {
  {
    // The override has to be in place before RegisterProfilePrefs, which reads the feature once
    // while registering. Leaving the block restores the feature's normal state for the second
    // half.
    base::test::ScopedFeatureList features;
    features.InitAndDisableFeature(
        pelva_search::features::kPelvaSearchDefaultAPIFeature);
    sync_preferences::TestingPrefServiceSyncable prefs;
    chrome::RegisterProfilePrefs(prefs.registry());
    EXPECT_EQ(nullptr, prefs.FindPreference(kDailyAsked));
    EXPECT_EQ(nullptr, prefs.FindPreference(kTotalAsked));
  }
  // A new service with its own registry is needed, because the one above was filled while the
  // feature was off.
  sync_preferences::TestingPrefServiceSyncable prefs;
  chrome::RegisterProfilePrefs(prefs.registry());
  EXPECT_TRUE(prefs.GetList(kDailyAsked).empty());
  EXPECT_EQ(0, prefs.GetInteger(kTotalAsked));
}

// One row of the channel test: the channel to simulate and the metrics-reporting default expected
// on it. The name becomes part of the test's name.
struct ChannelCase {
  const char* name;
  version_info::Channel channel;
  bool reporting_by_default;
};

class PelvaLocalStatePrefsTest : public testing::TestWithParam<ChannelCase> {};

TEST_P(PelvaLocalStatePrefsTest, MetricsReportingFollowsTheChannel) {
  // Must come before RegisterLocalState, because the channel decides the default at registration.
  // With BETA in force the key is registered as true, with STABLE as false.
  chrome::ScopedChannelOverride channel(GetParam().channel);
  TestingPrefServiceSimple local_state;
  chrome::RegisterLocalState(local_state.registry());
  EXPECT_EQ(GetParam().reporting_by_default,
            local_state.GetBoolean(prefs::kMetricsReportingEnabled));
  // The user's choice wins on every channel.
  local_state.SetUserPref(prefs::kMetricsReportingEnabled, base::Value(false));
  // Says most on Beta, Dev and Nightly, where the default is true and the stored false has to
  // override it.
  EXPECT_FALSE(local_state.GetBoolean(prefs::kMetricsReportingEnabled));
}

// An unknown channel is expected to behave like Stable, with reporting off unless the user turns
// it on.
INSTANTIATE_TEST_SUITE_P(
    All,
    PelvaLocalStatePrefsTest,
    testing::Values(
        ChannelCase{"Stable", version_info::Channel::STABLE, false},
        ChannelCase{"Unknown", version_info::Channel::UNKNOWN, false},
        ChannelCase{"Beta", version_info::Channel::BETA, true},
        ChannelCase{"Dev", version_info::Channel::DEV, true},
        ChannelCase{"Nightly", version_info::Channel::CANARY, true}),
    [](const testing::TestParamInfo<ChannelCase>& info) {
      // googletest accepts letters, digits and underscores in this suffix and needs it to be
      // unique, so the names in the rows above must keep to that. The Beta row runs as
      // "MetricsReportingFollowsTheChannel/Beta".
      return std::string(info.param.name);
    });

// Reads a Local State in which nothing is stored. The usage values start at -1, which keeps them
// distinct from a recorded 0, and an unset time reads as the null base::Time().
TEST(PelvaLocalStateDefaultsTest, FreshLocalState) {
  TestingPrefServiceSimple local_state;
  chrome::RegisterLocalState(local_state.registry());
  EXPECT_FALSE(local_state.GetBoolean(prefs::kConfirmToQuitEnabled));
  // Stores the opposite of the default just read, so the next check can pass only if the stored
  // value is used.
  local_state.SetUserPref(prefs::kConfirmToQuitEnabled, base::Value(true));
  EXPECT_TRUE(local_state.GetBoolean(prefs::kConfirmToQuitEnabled));
  EXPECT_EQ(-1, local_state.GetInteger(kPalisarU7KUsage));
  EXPECT_EQ(0.0, local_state.GetDouble(kWhatsNewLastVersion));
  EXPECT_EQ(base::Time(), local_state.GetTime(kIncognitoUsedTimestamp));
  EXPECT_TRUE(local_state.GetBoolean(kDefaultBrowserPromptEnabled));
  EXPECT_EQ(-1, local_state.GetInteger(
                    ntp_background_images::prefs::kCustomizeUsageU7K));
  EXPECT_EQ("", local_state.GetString("pelva.ad_block.custom_filters"));
  for (const std::string& path : local_state.registry()->registered_paths()) {
    // Local State also holds the platform's keys, whose flags are not under test, so the system's
    // are picked out by the text in their path.
    if (path.find("pelva") != std::string::npos ||
        path.find("u7k") != std::string::npos) {
      EXPECT_EQ(0u, local_state.FindPreference(path)->registration_flags())
          << path;
    }
  }
}

}  // namespace
