// Clearing browsing data on exit: which switches ask for what, the wait for
// every profile's removal, and what a removal does to the Palisar settings.

#include "browser/browsing_data/pelva_clear_browsing_data.h"

#include <gtest/gtest.h>

#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "base/run_loop.h"
#include "base/test/scoped_log_capture.h"
#include "base/test/task_environment.h"
#include "browser/browsing_data/pelva_browsing_data_remover_delegate.h"
#include "browser/pelva_browser_process_impl.h"
#include "chrome/browser/browsing_data/chrome_browsing_data_remover_delegate_factory.h"
#include "chrome/browser/content_settings/host_content_settings_map_factory.h"
#include "chrome/browser/lifetime/browser_shutdown.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/profiles/profile_manager.h"
#include "chrome/browser/startup_data.h"
#include "chrome/common/pref_names.h"
#include "components/constants/pref_names.h"
#include "components/content_settings/core/browser/host_content_settings_map.h"
#include "components/content_settings/core/browser/pelva_content_settings_pref_provider.h"
#include "components/prefs/pref_service.h"
#include "components/prefs/scoped_user_pref_update.h"
#include "content/public/browser/browsing_data_remover.h"

namespace {

using content::BrowsingDataRemover;
using T = ContentSettingsType;

// The expected site data mask, written as a number rather than taken from the platform's constant,
// so that a change of that constant makes these tests fail.
constexpr uint64_t kSiteData = 0x224708D324FF;

ContentSettingsPattern P(std::string_view text) {
  return ContentSettingsPattern::FromString(text);
}

// Builds a browser process with its profiles under a temporary directory, since ClearOnExit() is
// handed no profile and goes through those the profile manager has loaded.
class ClearOnExitTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp_dir_.CreateUniqueTempDir());
    startup_data_ = std::make_unique<StartupData>(temp_dir_.GetPath());
    startup_data_->CreateLocalState();
    // Takes a bare pointer to the startup data, whose local state has to exist by now. The startup
    // data is declared before the process and so is destroyed after it.
    process_ = std::make_unique<PelvaBrowserProcessImpl>(startup_data_.get());
  }
  void TearDown() override {
    process_.reset();
    // The shutdown type is process-wide. Left at kEndSession, it would make ClearOnExit() return
    // at once in the tests that follow.
    browser_shutdown::ResetShutdownTypeForTesting();
  }

  // Asking for a profile also loads it, and only loaded profiles are visited by ClearOnExit(), so
  // a test has to name every profile it wants visited.
  Profile* GetProfile(const std::string& name) {
    return process_->profile_manager()->GetProfile(
        temp_dir_.GetPath().Append(name));
  }
  // The delegate keeps a list of the removals it was asked for, which the tests read as the record
  // of what ran.
  static ChromeBrowsingDataRemoverDelegate* Delegate(Profile* profile) {
    return ChromeBrowsingDataRemoverDelegateFactory::GetForProfile(profile);
  }
  static HostContentSettingsMap* Map(Profile* profile) {
    return HostContentSettingsMapFactory::GetForProfile(profile);
  }
  // Whether a task posted before ClearOnExit() ran inside it, i.e. whether
  // it ran a loop.
  static bool ClearOnExitRanALoop() {
    bool ran = false;
    base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
        FROM_HERE, base::BindOnce([](bool* ran) { *ran = true; }, &ran));
    PelvaClearBrowsingData::ClearOnExit();
    // Read before RunUntilIdle(), which runs the task in any case and would make the answer true
    // every time.
    bool result = ran;
    // The task holds a pointer to the local flag, so it has to be run before this function
    // returns.
    base::RunLoop().RunUntilIdle();
    return result;
  }

  // With mock time, FastForwardBy() moves base::Time::Now(), which gives rules different
  // last-modified times without real waiting.
  base::test::TaskEnvironment task_environment_{
      base::test::TaskEnvironment::TimeSource::MOCK_TIME};
  base::ScopedTempDir temp_dir_;
  std::unique_ptr<StartupData> startup_data_;
  std::unique_ptr<PelvaBrowserProcessImpl> process_;
};

TEST_F(ClearOnExitTest, SwitchesGiveMasks) {
  struct Case {
    std::vector<const char*> switches;
    bool history_deletable;
    uint64_t remove_mask;
    uint64_t origin_type_mask;
  };
  // The masks are written as numbers, independent of the constants under test. With downloads and
  // cache both on but history not deletable, bit 9 is dropped and bit 8 is left. Cookies and
  // hosted apps together give origin types 1 | 2 = 3, while the data type mask is the same as for
  // either alone.
  const Case kCases[] = {
      {{kClearBrowsingHistoryOnExit}, true, uint64_t{1} << 28, 0},
      {{kClearBrowsingHistoryOnExit}, false, 0, 0},
      {{kClearDownloadHistoryOnExit}, true, uint64_t{1} << 9, 0},
      {{kClearDownloadHistoryOnExit, kClearCacheOnExit}, false,
       uint64_t{1} << 8, 0},
      {{kClearCacheOnExit}, true, uint64_t{1} << 8, 0},
      {{kClearCookiesOnExit}, true, kSiteData, 1},
      {{kClearHostedAppsDataOnExit}, true, kSiteData, 2},
      {{kClearCookiesOnExit, kClearHostedAppsDataOnExit}, true, kSiteData, 3},
      {{kClearPasswordsOnExit}, true, uint64_t{1} << 30, 0},
      {{kClearFormDataOnExit}, true, uint64_t{1} << 29, 0},
      {{kClearSiteSettingsOnExit}, true, 0x1000000000, 0},
      {{}, true, 0, 0},
  };
  PrefService* prefs = GetProfile("Default")->GetPrefs();
  // Has to name every switch of the table under test: one left out would stay on in the rows after
  // the one that set it.
  const char* const kAll[] = {
      kClearBrowsingHistoryOnExit, kClearDownloadHistoryOnExit,
      kClearCacheOnExit,           kClearCookiesOnExit,
      kClearPasswordsOnExit,       kClearFormDataOnExit,
      kClearHostedAppsDataOnExit,  kClearSiteSettingsOnExit};
  for (const Case& c : kCases) {
    std::string name;
    for (const char* key : kAll) {
      prefs->ClearPref(key);
    }
    for (const char* key : c.switches) {
      prefs->SetBoolean(key, true);
      name += std::string(key) + " ";
    }
    prefs->SetBoolean(prefs::kAllowDeletingBrowserHistory, c.history_deletable);
    SCOPED_TRACE(name + (c.history_deletable ? "" : "(history not deletable)"));
    PelvaClearBrowsingData::RemovalMasks masks =
        PelvaClearBrowsingData::GetClearOnExitMasks(prefs);
    EXPECT_EQ(c.remove_mask, masks.remove_mask);
    EXPECT_EQ(c.origin_type_mask, masks.origin_type_mask);
  }
}

// The switch is on, but history may not be deleted, so the mask comes out as 0. No remover is
// added, Wait() skips its loop, and the posted task does not get to run inside the call.
TEST_F(ClearOnExitTest, NothingAskedRunsNoLoop) {
  Profile* profile = GetProfile("Default");
  profile->GetPrefs()->SetBoolean(prefs::kAllowDeletingBrowserHistory, false);
  profile->GetPrefs()->SetBoolean(kClearBrowsingHistoryOnExit, true);
  EXPECT_FALSE(ClearOnExitRanALoop());
  EXPECT_TRUE(Delegate(profile)->removals().empty());
}

TEST_F(ClearOnExitTest, WaitsForEveryProfile) {
  Profile* first = GetProfile("Default");
  Profile* second = GetProfile("Profile 1");
  // Has no switch on, so it must be neither cleared nor waited for.
  Profile* untouched = GetProfile("Profile 2");
  first->GetPrefs()->SetBoolean(kClearCacheOnExit, true);
  second->GetPrefs()->SetBoolean(kClearCookiesOnExit, true);
  EXPECT_TRUE(ClearOnExitRanALoop());
  // Fatal, as the first element of the second profile's list is read below.
  ASSERT_EQ(1u, Delegate(first)->removals().size());
  ASSERT_EQ(1u, Delegate(second)->removals().size());
  EXPECT_TRUE(Delegate(untouched)->removals().empty());
  // Both counts have to be zero as soon as ClearOnExit() is back; a wait that ended with the first
  // report could leave the other removal pending.
  EXPECT_EQ(0u, first->GetBrowsingDataRemover()->pending_removals());
  EXPECT_EQ(0u, second->GetBrowsingDataRemover()->pending_removals());
  const ChromeBrowsingDataRemoverDelegate::Removal& removal =
      Delegate(second)->removals()[0];
  // A null begin and a maximum end make up the whole of time, so the delegate's time-range step
  // does not apply to removals at exit.
  EXPECT_TRUE(removal.begin.is_null());
  EXPECT_TRUE(removal.end.is_max());
  EXPECT_EQ(kSiteData, removal.remove_mask);
  EXPECT_EQ(1u, removal.origin_type_mask);
  EXPECT_FALSE(removal.filtered);
}

// The site settings switch is on and would give a removal, but the shutdown type makes
// ClearOnExit() return before it looks at any profile.
TEST_F(ClearOnExitTest, EndOfSessionClearsNothing) {
  Profile* profile = GetProfile("Default");
  profile->GetPrefs()->SetBoolean(kClearSiteSettingsOnExit, true);
  browser_shutdown::OnShutdownStarting(
      browser_shutdown::ShutdownType::kEndSession);
  base::test::ScopedLogCapture log;
  EXPECT_FALSE(ClearOnExitRanALoop());
  EXPECT_TRUE(log.Contains(
      "Will not clear browsing data on exit due to session ending."));
  EXPECT_TRUE(Delegate(profile)->removals().empty());
}

// Runs removals on the default profile and then looks at which content settings rules are left,
// and when they were last written.
class PalisarSettingsRemovalTest : public ClearOnExitTest {
 protected:
  void SetUp() override {
    ClearOnExitTest::SetUp();
    profile_ = GetProfile("Default");
    map_ = Map(profile_);
  }
  // The setting of the pref provider for the pair, or nullopt; with the
  // rule's last-modified time.
  std::optional<std::pair<int, base::Time>> UserRule(std::string_view primary,
                                                     std::string_view secondary,
                                                     T type) {
    // Only rules of the pref provider count. The map also lists the defaults of other providers,
    // and such a default for "*" could pass for a user's rule that came back.
    for (const ContentSettingPatternSource& s :
         map_->GetSettingsForOneType(type)) {
      if (s.source == content_settings::ProviderType::kPrefProvider &&
          s.primary_pattern == P(primary) &&
          s.secondary_pattern == P(secondary)) {
        return std::make_pair(static_cast<int>(s.GetContentSetting()),
                              s.metadata.last_modified);
      }
    }
    return std::nullopt;
  }
  // Runs a single removal with any range and mask, which ClearOnExit() cannot do as it always asks
  // for all time, and returns once it is done.
  void Remove(base::Time begin, base::Time end, uint64_t mask) {
    base::RunLoop run_loop;
    struct Waiter : BrowsingDataRemover::Observer {
      explicit Waiter(base::RunLoop* loop) : loop(loop) {}
      void OnBrowsingDataRemoverDone(uint64_t) override { loop->Quit(); }
      base::RunLoop* loop;
    } waiter(&run_loop);
    BrowsingDataRemover* remover = profile_->GetBrowsingDataRemover();
    // The waiter has to be registered before RemoveAndReply() names it, and taken off again before
    // it leaves the stack.
    remover->AddObserver(&waiter);
    remover->RemoveAndReply(begin, end, mask, 0, &waiter);
    run_loop.Run();
    remover->RemoveObserver(&waiter);
  }

  Profile* profile_ = nullptr;
  HostContentSettingsMap* map_ = nullptr;
};

TEST_F(PalisarSettingsRemovalTest, SiteWideSettingsComeBackWithFreshTime) {
  const ContentSettingsPattern any = ContentSettingsPattern::Wildcard();
  for (T type : {T::PELVA_ADS, T::PELVA_TRACKERS, T::PELVA_REFERRERS}) {
    map_->SetContentSettingCustomScope(any, any, type, CONTENT_SETTING_ALLOW);
  }
  // The primary pattern is limited to https but to no host, so the rule counts as site-wide and
  // has to come back.
  map_->SetContentSettingCustomScope(P("https://*"), P("https://firstParty/*"),
                                     T::PELVA_COSMETIC_FILTERING,
                                     CONTENT_SETTING_BLOCK);
  // Also site-wide by its primary pattern, but cookie rules are left out of the save, so this one
  // has to be gone afterwards.
  map_->SetContentSettingCustomScope(any, P("https://a.com"), T::PELVA_COOKIES,
                                     CONTENT_SETTING_BLOCK);
  // Tied to a single site, so it is not saved, although the site-wide rule of the same type is.
  map_->SetContentSettingCustomScope(P("https://a.com"), any, T::PELVA_ADS,
                                     CONTENT_SETTING_ALLOW);
  // Taken before the clock moves on by three hours. A restored rule is written after that and has
  // a later time; an equal time would mean that the rule was never removed and rewritten.
  const base::Time written = base::Time::Now();
  task_environment_.FastForwardBy(base::Hours(3));

  profile_->GetPrefs()->SetBoolean(kClearSiteSettingsOnExit, true);
  PelvaClearBrowsingData::ClearOnExit();
  ASSERT_EQ(1u, Delegate(profile_)->removals().size());
  // Bit 36 is the 0x1000000000 that SwitchesGiveMasks expects for the site settings switch.
  EXPECT_EQ(uint64_t{1} << 36, Delegate(profile_)->removals()[0].remove_mask);

  // Found there when the remover reports done: the restore is synchronous.
  for (T type : {T::PELVA_ADS, T::PELVA_TRACKERS, T::PELVA_REFERRERS}) {
    SCOPED_TRACE(static_cast<int>(type));
    auto rule = UserRule("*", "*", type);
    ASSERT_TRUE(rule);
    EXPECT_EQ(CONTENT_SETTING_ALLOW, rule->first);
    EXPECT_GT(rule->second, written);
  }
  EXPECT_EQ(CONTENT_SETTING_BLOCK,
            UserRule("https://*", "https://firstParty/*",
                     T::PELVA_COSMETIC_FILTERING)
                ->first);
  EXPECT_FALSE(UserRule("*", "https://a.com", T::PELVA_COOKIES));
  EXPECT_FALSE(UserRule("https://a.com", "*", T::PELVA_ADS));
}

// The mask asks for the cache only, so neither the removal of site settings nor the delegate's
// time-range step is in play. The rule goes because the write-back runs for any mask and gives
// this one rule an empty value.
TEST_F(PalisarSettingsRemovalTest, BalancedRuleGoesWithAnyRemoval) {
  // Stored by an older version after this start's migration.
  {
    // Writes to the pref dictionary directly, past the settings map. The change is announced when
    // the update object is destroyed, so the block has to close before the rule is looked up.
    ScopedDictPrefUpdate update(
        profile_->GetPrefs(),
        content_settings::GetPalisarSettingPrefPath("fingerprintingV2"));
    base::Value::Dict record;
    record.Set("setting", 2);
    update->Set("*,https://balanced/*", std::move(record));
  }
  // Shows that the stored record was read as a rule; without this the final check could pass with
  // nothing removed.
  ASSERT_TRUE(UserRule("*", "https://balanced", T::PELVA_FINGERPRINTING_V2));
  Remove(base::Time(), base::Time::Max(), BrowsingDataRemover::DATA_TYPE_CACHE);
  EXPECT_FALSE(UserRule("*", "https://balanced", T::PELVA_FINGERPRINTING_V2));
}

// With the first rule written at 0:00, the other two follow at 2:00 and the removal runs at 2:01
// from 1:01 on. The rule for old.com lies before the range and stays, the one for new.com lies
// inside it and goes. The site-wide rule lies inside it too, but was saved beforehand and is
// written back.
TEST_F(PalisarSettingsRemovalTest, LastHourTakesOnlyRecentRules) {
  const ContentSettingsPattern any = ContentSettingsPattern::Wildcard();
  map_->SetContentSettingCustomScope(P("https://old.com"), any, T::PELVA_ADS,
                                     CONTENT_SETTING_ALLOW);
  task_environment_.FastForwardBy(base::Hours(2));
  map_->SetContentSettingCustomScope(P("https://new.com"), any, T::PELVA_ADS,
                                     CONTENT_SETTING_ALLOW);
  map_->SetContentSettingCustomScope(any, any, T::PELVA_TRACKERS,
                                     CONTENT_SETTING_ALLOW);
  task_environment_.FastForwardBy(base::Minutes(1));
  const base::Time now = base::Time::Now();
  // The end is open but the begin is not null, so this is not an all-time removal and the delegate
  // compares the rules' times.
  Remove(now - base::Hours(1), base::Time::Max(),
         BrowsingDataRemover::DATA_TYPE_CONTENT_SETTINGS);
  EXPECT_FALSE(UserRule("https://new.com", "*", T::PELVA_ADS));
  EXPECT_TRUE(UserRule("https://old.com", "*", T::PELVA_ADS));
  auto site_wide = UserRule("*", "*", T::PELVA_TRACKERS);
  ASSERT_TRUE(site_wide);
  // Not strictly greater, because the mock clock need not move during the removal. The rule was
  // first written a minute before this time, so one that was left alone would fail here.
  EXPECT_GE(site_wide->second, now);
}

}  // namespace
