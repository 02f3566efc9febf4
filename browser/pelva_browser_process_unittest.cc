// The system's browser-process object and profile manager over a real
// user-data directory in a temporary folder.

#include "browser/pelva_browser_process_impl.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/feature_list.h"
#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "base/json/json_reader.h"
#include "base/base_paths.h"
#include "base/test/scoped_feature_list.h"
#include "base/test/scoped_log_capture.h"
#include "base/test/scoped_path_override.h"
#include "base/test/test_future.h"
#include "base/test/task_environment.h"
#include "browser/pelva_palisar/ad_block_subscription_download_manager_factory.h"
#include "browser/perf/pelva_perf_features_processor.h"
#include "browser/profiles/pelva_session_cookies.h"
#include "browser/request_otr/request_otr_service_factory.h"
#include "browser/debounce/debounce_service_factory.h"
#include "browser/url_sanitizer/url_sanitizer_service_factory.h"
#include "chrome/browser/content_settings/host_content_settings_map_factory.h"
#include "chrome/browser/download/background_download_service_factory.h"
#include "chrome/browser/policy/chrome_browser_policy_connector.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/profiles/profile_manager.h"
#include "chrome/browser/startup_data.h"
#include "chrome/common/pref_names.h"
#include "components/constants/pref_names.h"
#include "components/content_settings/core/browser/host_content_settings_map.h"
#include "components/content_settings/core/common/pref_names.h"
#include "components/debounce/core/browser/debounce_component_installer.h"
#include "components/debounce/core/browser/debounce_service.h"
#include "components/https_upgrade_exceptions/browser/https_upgrade_exceptions_service.h"
#include "components/network_time/network_time_tracker.h"
#include "components/component_updater/component_updater_service.h"
#include "components/os_crypt/async/browser/os_crypt_async.h"
#include "components/pelva_component_updater/browser/local_data_files_service.h"
#include "components/pelva_component_updater/browser/pelva_on_demand_updater.h"
#include "components/pelva_palisar/browser/ad_block_local_state_prefs.h"
#include "components/pelva_palisar/browser/ad_block_service.h"
#include "components/pelva_palisar/core/browser/pelva_palisar_policy_handlers.h"
#include "components/pelva_palisar/core/browser/pelva_palisar_utils.h"
#include "components/pelva_palisar/core/common/features.h"
#include "components/pelva_sync/network_time_helper.h"
#include "components/prefs/pref_service.h"
#include "components/request_otr/browser/request_otr_component_installer.h"
#include "components/request_otr/browser/request_otr_service.h"
#include "components/url_sanitizer/browser/url_sanitizer_component_installer.h"
#include "components/url_sanitizer/browser/url_sanitizer_service.h"
#include "crypto/apple_keychain.h"
#include "mac/app_kit/ns_appearance.h"
#include "url/gurl.h"

namespace {

// Fixture whose tests build the process object themselves: SetUp() prepares the folders, and a
// test can fix its feature states before it calls CreateProcess(). A test that needs several
// process objects resets process_ between them, while the user-data directory stays the same.
class PelvaBrowserProcessTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp_dir_.CreateUniqueTempDir());
    // One level below the temporary folder, so that tests can put the component's files, and
    // folders that must count as outside, beside the user data and still have them removed with
    // it.
    user_data_dir_ = temp_dir_.GetPath().Append("user data");
    ASSERT_TRUE(base::CreateDirectory(user_data_dir_));
  }

  // Destroys the process object while the startup data, the folders and the task environment still
  // exist. A test may have reset it already, as resetting an empty pointer does nothing.
  void TearDown() override { process_.reset(); }

  // The object as the main parts make it, with the features as set.
  void CreateProcess() {
    // process_ must be empty here: the process object is built from a raw pointer to the startup
    // data, and this assignment destroys the previous one.
    startup_data_ = std::make_unique<StartupData>(user_data_dir_);
    startup_data_->CreateLocalState();
    process_ = std::make_unique<PelvaBrowserProcessImpl>(startup_data_.get());
  }

  // A delivery of the local data files component with these files.
  void DeliverComponent(
      const std::vector<std::pair<std::string, std::string>>& files) {
    const base::FilePath install_dir = temp_dir_.GetPath().Append("component");
    // The files go into the subfolder "1" while the service is given its parent. A second delivery
    // in the same test writes to the same place: files named again are replaced, and others stay
    // from before.
    ASSERT_TRUE(base::CreateDirectory(install_dir.Append("1")));
    for (const auto& [name, contents] : files) {
      // A failed ASSERT here leaves this helper, not the calling test, which runs on without the
      // delivery.
      ASSERT_TRUE(base::WriteFile(install_dir.Append("1").Append(name),
                                  contents));
    }
    process_->local_data_files_service()->OnComponentReady("id", install_dir,
                                                           "{}");
    // Finishes the tasks the delivery has posted, so callers can check the rules right after the
    // call. The mock clock does not move for this, so delayed tasks stay pending.
    task_environment_.RunUntilIdle();
  }

  // Declared first and so destroyed last, after the members that may post to it. Mock time lets
  // the cookie-list test pass minutes of retry delays at once.
  base::test::TaskEnvironment task_environment_{
      base::test::TaskEnvironment::TimeSource::MOCK_TIME};
  base::ScopedTempDir temp_dir_;
  base::FilePath user_data_dir_;
  std::unique_ptr<StartupData> startup_data_;
  std::unique_ptr<PelvaBrowserProcessImpl> process_;
};

TEST_F(PelvaBrowserProcessTest, BothGlobalsNameTheObjectWhileItLives) {
  CreateProcess();
  EXPECT_EQ(process_.get(), g_browser_process);
  // The object has two base classes, so the cast picks its PelvaBrowserProcess part for the
  // comparison with the second global.
  EXPECT_EQ(static_cast<PelvaBrowserProcess*>(process_.get()),
            g_pelva_browser_process);
  process_.reset();
  EXPECT_EQ(nullptr, g_browser_process);
  EXPECT_EQ(nullptr, g_pelva_browser_process);
}

// A gated accessor tests its feature at every call and makes nothing while
// it is off.
TEST_F(PelvaBrowserProcessTest, GatedAccessorsAnswerNullWhileTheirFeatureIsOff) {
  // Each row sets one feature and leaves the other at its default. Rows 1 and 2 thus rely on
  // request OTR being off by default, and rows 3 and 4 on debounce being on by default.
  struct Case {
    const base::Feature* feature;
    bool enabled;
    bool expect_debounce;
    bool expect_request_otr;
  } const kCases[] = {
      {&debounce::features::kPelvaDebounce, false, false, false},
      {&debounce::features::kPelvaDebounce, true, true, false},
      {&request_otr::features::kPelvaRequestOTRTab, true, true, true},
      {&request_otr::features::kPelvaRequestOTRTab, false, true, false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.feature->name << " " << c.enabled);
    // Lives for one round. process_ is reset before it goes, so no object runs under another
    // round's features.
    base::test::ScopedFeatureList features;
    if (c.enabled) {
      features.InitAndEnableFeature(*c.feature);
    } else {
      features.InitAndDisableFeature(*c.feature);
    }
    CreateProcess();
    EXPECT_EQ(c.expect_debounce,
              process_->debounce_component_installer() != nullptr);
    EXPECT_EQ(c.expect_request_otr,
              process_->request_otr_component_installer() != nullptr);
    // Neither feature gates this installer, so it is expected in all the rounds.
    EXPECT_NE(nullptr, process_->url_sanitizer_component_installer());
    process_.reset();
  }
}

TEST_F(PelvaBrowserProcessTest, AdBlockServiceUsesTheInitialProfileBeforeAnyLoads) {
  CreateProcess();
  pelva_palisar::AdBlockService* service = process_->ad_block_service();
  ASSERT_NE(nullptr, service);
  EXPECT_EQ(user_data_dir_.Append("Default"), service->profile_dir());
  EXPECT_NE(nullptr, service->GetTaskRunner());
  // Asking for the service must not load a profile as a side effect.
  EXPECT_TRUE(process_->profile_manager()->GetLoadedProfiles().empty());
  EXPECT_EQ(service, process_->ad_block_service());
}

// Every observer that must see the first delivery exists when the data
// files start; the HTTPS exceptions only with "HttpsByDefault".
TEST_F(PelvaBrowserProcessTest, StartedServicesSeeTheFirstDelivery) {
  for (bool https_by_default : {true, false}) {
    SCOPED_TRACE(https_by_default);
    base::test::ScopedFeatureList features;
    if (https_by_default) {
      // Request OTR is turned on in both rounds, because its accessor answers null otherwise and
      // the checks below dereference it. The rounds differ in the HTTPS feature alone.
      features.InitWithFeatures({net::features::kPelvaHttpsByDefault,
                                 request_otr::features::kPelvaRequestOTRTab},
                                {});
    } else {
      features.InitWithFeatures({request_otr::features::kPelvaRequestOTRTab},
                                {net::features::kPelvaHttpsByDefault});
    }
    CreateProcess();
    process_->StartPelvaServices();
    EXPECT_TRUE(process_->local_data_files_service()->is_started());
    // The helper is a singleton shared by both rounds, so each start has to hand it the new
    // object's tracker.
    EXPECT_EQ(process_->network_time_tracker(),
              pelva_sync::NetworkTimeHelper::GetInstance()->tracker());

    // The debounce file holds one real rule, which is parsed and counted. The request-OTR and
    // sanitizer files hold the short marks "[2]" and "[3]", which come back as raw text and show
    // which file reached which installer.
    DeliverComponent({{debounce::kDebounceRulesFile,
                       R"([{"include": ["*://*.tracker-click.com/*"],
                            "action": "redirect", "param": "url"}])"},
                      {request_otr::kRequestOTRRulesFile, "[2]"},
                      {url_sanitizer::kMatchersFile, "[3]"},
                      {https_upgrade_exceptions::kHttpsUpgradeExceptionsListFile,
                       "broken.test\n"}});
    EXPECT_EQ(1u, process_->debounce_component_installer()->rules().size());
    // An ASSERT, since the next check dereferences the value; a missed delivery would otherwise
    // crash the test.
    ASSERT_TRUE(process_->request_otr_component_installer()->last_rules());
    EXPECT_EQ("[2]",
              *process_->request_otr_component_installer()->last_rules());
    ASSERT_TRUE(process_->url_sanitizer_component_installer()->last_config());
    EXPECT_EQ("[3]", process_->url_sanitizer_component_installer()
                         ->last_config()
                         ->matchers);
    // Made by its accessor only now when it was not started: it has seen no
    // list, and upgrades nothing yet.
    https_upgrade_exceptions::HttpsUpgradeExceptionsService* exceptions =
        process_->https_upgrade_exceptions_service();
    // With the feature on, fine.test is absent from the delivered list and may be upgraded, while
    // broken.test is on it. With the feature off both answers are false, so in that round this
    // check is the telling one.
    EXPECT_EQ(https_by_default,
              exceptions->CanUpgradeToHTTPS(GURL("http://fine.test/")));
    EXPECT_FALSE(exceptions->CanUpgradeToHTTPS(GURL("http://broken.test/")));
    process_.reset();
  }
}

// As at start-up: the holder is set, then the services start; the local
// data files component registers and asks for an update, which, with no
// update source, fails with one log line.
TEST_F(PelvaBrowserProcessTest, StartRegistersTheLocalDataFilesComponent) {
  CreateProcess();
  pelva_component_updater::GetOnDemandUpdateService()->SetOnDemandUpdateService(
      &process_->component_updater()->GetOnDemandUpdater());
  // Starts before the services do, so that the failed check is in the captured log.
  base::test::ScopedLogCapture log;
  process_->StartPelvaServices();
  task_environment_.RunUntilIdle();
  // The whole list is compared: starting the services registers this one component and no other.
  EXPECT_EQ(process_->component_updater()->GetComponentIDs(),
            std::vector<std::string>{
                pelva_component_updater::kLocalDataFilesComponentId});
  size_t failed_checks = 0;
  for (const auto& entry : log.entries()) {
    // The comparison adds 0 or 1, so an entry counts once however often it contains the text. A
    // total of 0 would mean that no failure was logged, and 2 that the check was repeated.
    failed_checks +=
        entry.message.find("Component update check failed") != std::string::npos;
  }
  EXPECT_EQ(failed_checks, 1u);
  // The holder is process-wide; the updater goes with this process.
  pelva_component_updater::GetOnDemandUpdateService()
      ->ClearOnDemandUpdateService();
}

TEST_F(PelvaBrowserProcessTest, DarkModeFollowsLocalState) {
  CreateProcess();
  // Set before Init() to show that a stored value is applied at start. The two later changes come
  // without another Init() and must reach the application through the object's own observation.
  // The value 1 gives the dark appearance, 2 the light one, and 0 none, which leaves the choice to
  // the system.
  process_->local_state()->SetInteger(kPelvaDarkMode, 1);
  process_->Init();
  EXPECT_EQ(kNSAppearanceNameDarkAqua, GetApplicationAppearance());
  process_->local_state()->SetInteger(kPelvaDarkMode, 0);
  EXPECT_EQ(std::nullopt, GetApplicationAppearance());
  process_->local_state()->SetInteger(kPelvaDarkMode, 2);
  EXPECT_EQ(kNSAppearanceNameAqua, GetApplicationAppearance());
}

TEST_F(PelvaBrowserProcessTest, InitBringsTheUnsupportedSystemWarningBack) {
  CreateProcess();
  process_->local_state()->SetBoolean(prefs::kSuppressUnsupportedOSWarning,
                                      true);
  process_->Init();
  // Init() has to clear the stored value, not write false over it: a stored false would still be a
  // user value, and IsDefaultValue() would answer false.
  EXPECT_TRUE(process_->local_state()
                  ->FindPreference(prefs::kSuppressUnsupportedOSWarning)
                  ->IsDefaultValue());
}

// Fixture for profile tests. The process object exists before the test body runs, so a feature set
// in a test acts only where the code reads it later, as in the gated accessors and when a
// profile's services are made.
class PelvaProfileManagerTest : public PelvaBrowserProcessTest {
 protected:
  void SetUp() override {
    PelvaBrowserProcessTest::SetUp();
    CreateProcess();
  }

  ProfileManager* manager() { return process_->profile_manager(); }

  // Must be called before the directory's profile is first asked for, since the file is read as
  // the profile loads. Its presence also makes the profile count as an existing one.
  void WritePreferences(const std::string& dir, const std::string& json) {
    ASSERT_TRUE(base::CreateDirectory(user_data_dir_.Append(dir)));
    ASSERT_TRUE(base::WriteFile(
        user_data_dir_.Append(dir).Append("Preferences"), json));
  }
};

TEST_F(PelvaProfileManagerTest, ProfilePathsStayInsideTheUserDataDirectory) {
  const base::FilePath outside = temp_dir_.GetPath().Append("outside");
  ASSERT_TRUE(base::CreateDirectory(outside));
  // The link's own path lies inside the user-data directory but its target does not, so a check of
  // the path's text alone would accept "link/p".
  std::filesystem::create_directory_symlink(
      outside.value(), user_data_dir_.Append("link").value());
  // The refused paths leave in different ways. "user data/../x/p" resolves to "x/p" beside the
  // user data, and "user data/a/../../p" goes down one level before climbing out, though both
  // begin with the allowed prefix. The user-data directory itself is refused too, since a profile
  // must lie below it.
  struct Case {
    base::FilePath path;
    bool allowed;
  } const kCases[] = {
      {user_data_dir_.Append("Default"), true},
      {user_data_dir_.Append("folder").Append("Profile 2"), true},
      {temp_dir_.GetPath().Append("sibling"), false},
      {user_data_dir_.Append("..").Append("x").Append("p"), false},
      {user_data_dir_.Append("a").Append("..").Append("..").Append("p"), false},
      {user_data_dir_.Append("link").Append("p"), false},
      {user_data_dir_, false},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(c.allowed, manager()->GetProfile(c.path) != nullptr) << c.path;
  }
}

TEST_F(PelvaProfileManagerTest, NewAndOlderProfilesGetTheirSearchVersion) {
  // An empty preferences file is enough to make this profile an older one.
  WritePreferences("Older", "{}");
  Profile* fresh = manager()->GetProfile(user_data_dir_.Append("Fresh"));
  Profile* older = manager()->GetProfile(user_data_dir_.Append("Older"));
  // A new profile is given version 31. An existing profile with no stored version is taken to be
  // at 6.
  EXPECT_EQ(31, fresh->GetPrefs()->GetInteger(kPelvaDefaultSearchVersion));
  EXPECT_EQ(6, older->GetPrefs()->GetInteger(kPelvaDefaultSearchVersion));
}

TEST_F(PelvaProfileManagerTest, MediaRouterChoiceTakesEffectAtTheNextStart) {
  // Row 1 stores no restart value, so that value follows the current setting, false. Rows 2 and 3
  // store two values that disagree, and the restart value wins: on with restart off gives off, and
  // off with restart on gives on.
  struct Case {
    const char* stored;
    bool media_router;
    bool on_restart;
  } const kCases[] = {
      {R"({"media_router":{"enable_media_router":false}})", false, false},
      {R"({"media_router":{"enable_media_router":true},)"
       R"("pelva":{"enable_media_router_on_restart":false}})",
       false, false},
      {R"({"media_router":{"enable_media_router":false},)"
       R"("pelva":{"enable_media_router_on_restart":true}})",
       true, true},
  };
  int i = 0;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.stored);
    // Each row needs its own directory, because a loaded profile is kept and would not read a new
    // file.
    const std::string dir = "Profile " + std::to_string(i++);
    WritePreferences(dir, c.stored);
    PrefService* prefs =
        manager()->GetProfile(user_data_dir_.Append(dir))->GetPrefs();
    EXPECT_EQ(c.media_router, prefs->GetBoolean(prefs::kEnableMediaRouter));
    EXPECT_EQ(c.on_restart, prefs->GetBoolean(kEnableMediaRouterOnRestart));
  }
}

TEST_F(PelvaProfileManagerTest, CookiesOfOtherSitesAreBlockedByDefault) {
  // Stores 0 as the user's own choice, which must win over the default of 1 that the other profile
  // gets.
  WritePreferences("Chosen", R"({"profile":{"cookie_controls_mode":0}})");
  PrefService* fresh =
      manager()->GetProfile(user_data_dir_.Append("Fresh"))->GetPrefs();
  PrefService* chosen =
      manager()->GetProfile(user_data_dir_.Append("Chosen"))->GetPrefs();
  EXPECT_EQ(1, fresh->GetInteger(prefs::kCookieControlsMode));
  EXPECT_EQ(0, chosen->GetInteger(prefs::kCookieControlsMode));
}

TEST_F(PelvaProfileManagerTest, OldPluginExceptionsBecomePalisarRules) {
  // One exception in the old form: the pattern pair is the key, and the value for ads, 2, sits
  // under "per_resource". In the new form the resource is part of the preference's name and the
  // value sits under "setting".
  WritePreferences("Default", R"({"profile":{"content_settings":{"exceptions":
      {"plugins":{"https://p.com,*":{"per_resource":{"ads":2},
                                     "last_modified":"13300000000000000"}}}}}})");
  PrefService* prefs =
      manager()->GetProfile(user_data_dir_.Append("Default"))->GetPrefs();
  EXPECT_TRUE(prefs->FindPreference("profile.content_settings.exceptions.plugins")
                  ->IsDefaultValue());
  // The migration path must be empty as well, so that the exception ends up in one place.
  EXPECT_TRUE(
      prefs->GetDict("pelva.migrate.content_settings.exceptions.plugins")
          .empty());
  // Moved, then (the file being at version 1) given any scheme and port.
  const base::Value::Dict* record =
      prefs->GetDict("profile.content_settings.exceptions.palisarAds")
          .FindDict("p.com,*");
  ASSERT_NE(nullptr, record);
  EXPECT_EQ(2, record->FindInt("setting"));
}

TEST_F(PelvaProfileManagerTest, GuestProfileKeepsItsDefaultSearchProvider) {
  WritePreferences("Guest Profile",
                   R"({"default_search_provider_data":)"
                   R"({"template_url_data":{"keyword":"k"}}})");
  Profile* guest =
      manager()->GetProfile(user_data_dir_.Append("Guest Profile"),
                            profile_metrics::BrowserProfileType::kGuest);
  PrefService* prefs = guest->GetPrefs();
  EXPECT_FALSE(prefs->GetBoolean(prefs::kSigninAllowed));
  EXPECT_FALSE(prefs->GetBoolean(prefs::kEditBookmarksEnabled));
  EXPECT_FALSE(prefs->GetBoolean(prefs::kShowBookmarkBar));
  // The guest settings checked above are applied without clearing the stored search provider, so
  // its keyword must still be "k".
  const std::string* keyword =
      prefs->GetDict(prefs::kDefaultSearchProviderData).FindString("keyword");
  ASSERT_NE(nullptr, keyword);
  EXPECT_EQ("k", *keyword);
}

TEST_F(PelvaProfileManagerTest, PolicyListOfPalisarOffSitesReachesTheMap) {
  policy::PolicyMap policies;
  base::Value::List sites;
  sites.Append("[*.]off.test");
  policies.Set(pelva_palisar::kPelvaPalisarDisabledForUrlsPolicy,
               base::Value(std::move(sites)));
  // Set before the profile is loaded, so that the policy is in place when the profile's settings
  // map is made.
  process_->browser_policy_connector()->SetPolicies(std::move(policies));
  Profile* profile = manager()->GetProfile(user_data_dir_.Append("Default"));
  HostContentSettingsMap* map =
      HostContentSettingsMapFactory::GetForProfile(profile);
  ASSERT_NE(nullptr, map);
  EXPECT_FALSE(
      pelva_palisar::GetPelvaPalisarEnabled(map, GURL("https://www.off.test/")));
  // A site outside the list keeps Palisar on: the policy acts by site and is not a general switch.
  EXPECT_TRUE(
      pelva_palisar::GetPelvaPalisarEnabled(map, GURL("https://on.test/")));
}

TEST_F(PelvaProfileManagerTest, PrivateWindowSharesTheSidePanelSide) {
  Profile* profile = manager()->GetProfile(user_data_dir_.Append("Default"));
  Profile* otr = profile->GetPrimaryOTRProfile(/*create_if_needed=*/true);
  // Both writes go to the private window's preferences. The first must show in the parent profile,
  // while the second must stay private, leaving the parent's sign-in setting true.
  otr->GetPrefs()->SetBoolean(prefs::kSidePanelHorizontalAlignment, true);
  otr->GetPrefs()->SetBoolean(prefs::kSigninAllowed, false);
  EXPECT_TRUE(
      profile->GetPrefs()->GetBoolean(prefs::kSidePanelHorizontalAlignment));
  EXPECT_TRUE(profile->GetPrefs()->GetBoolean(prefs::kSigninAllowed));
}

// The ad-block service, made before any profile, gets the Default profile's
// subscription download manager once that profile is added, and at once
// afterwards; a getter still waiting when the profiles go is dropped.
TEST_F(PelvaProfileManagerTest, AdBlockServiceWaitsForTheDefaultProfile) {
  using pelva_palisar::AdBlockSubscriptionDownloadManager;
  // Asking for the service here creates it while no profile is loaded, the state in which the
  // getter has to keep a request waiting. The reference is good for as long as the service lives.
  const AdBlockSubscriptionDownloadManager::DownloadManagerGetter& getter =
      process_->ad_block_service()->subscription_download_manager_getter();
  std::vector<AdBlockSubscriptionDownloadManager*> got;
  // A once-callback is used up by its run, so record() makes a new one for each request; they all
  // append to got.
  auto record = [&got]() {
    return base::BindOnce(
        [](std::vector<AdBlockSubscriptionDownloadManager*>* got,
           AdBlockSubscriptionDownloadManager* manager) {
          got->push_back(manager);
        },
        &got);
  };
  getter.Run(record());
  // Loading a different profile must not release the waiting request.
  manager()->GetProfile(user_data_dir_.Append("Other"));
  EXPECT_TRUE(got.empty());

  Profile* profile = manager()->GetProfile(user_data_dir_.Append("Default"));
  AdBlockSubscriptionDownloadManager* expected =
      pelva_palisar::AdBlockSubscriptionDownloadManagerFactory::GetForKey(
          profile->GetProfileKey());
  ASSERT_NE(nullptr, expected);
  // The manager must download through the same profile's background download service.
  EXPECT_EQ(BackgroundDownloadServiceFactory::GetForKey(profile->GetProfileKey()),
            expected->download_service());
  ASSERT_EQ(1u, got.size());
  EXPECT_EQ(expected, got[0]);
  // A later profile must not answer the first request a second time.
  manager()->GetProfile(user_data_dir_.Append("Third"));
  EXPECT_EQ(1u, got.size());

  // The manager is known now, so the callback runs inside Run(); no tasks are run before the
  // check.
  getter.Run(record());
  ASSERT_EQ(2u, got.size());
  EXPECT_EQ(expected, got[1]);
}

TEST_F(PelvaProfileManagerTest, WaitingGetterGoesWithTheProfileManager) {
  bool ran = false;
  process_->ad_block_service()->subscription_download_manager_getter().Run(
      base::BindOnce([](bool* ran,
                        pelva_palisar::AdBlockSubscriptionDownloadManager*) {
        *ran = true;
      }, &ran));
  // The request is still waiting when the process object goes. Its callback must be dropped, not
  // run with a null manager. The local flag outlives the object, so a wrong call would be seen.
  process_.reset();
  EXPECT_FALSE(ran);
}

// A set-up profile has its URL sanitizer and request-OTR rules, which take
// every delivery of the rules, those before the profile and those after; a
// private window shares the sanitizer only.
TEST_F(PelvaProfileManagerTest, NavigationRuleServicesFollowEachDelivery) {
  base::test::ScopedFeatureList features;
  features.InitAndEnableFeature(request_otr::features::kPelvaRequestOTRTab);
  // These calls also create the two installers. StartPelvaServices() is not used in this test, so
  // without them the first delivery would come before either is asked for.
  ASSERT_NE(nullptr, process_->url_sanitizer_component_installer());
  ASSERT_NE(nullptr, process_->request_otr_component_installer());
  // This delivery precedes the profile, whose services must therefore start from rules the
  // installers already hold.
  DeliverComponent(
      {{url_sanitizer::kMatchersFile,
        R"([{"include": ["*://*/*"], "params": ["utm_source"]}])"},
       {request_otr::kRequestOTRRulesFile,
        R"([{"include": ["*://*.private-site.com/*"]}])"}});
  Profile* profile = manager()->GetProfile(user_data_dir_.Append("Default"));
  url_sanitizer::URLSanitizerService* sanitizer =
      url_sanitizer::URLSanitizerServiceFactory::GetForBrowserContext(profile);
  request_otr::RequestOTRService* otr_rules =
      request_otr::RequestOTRServiceFactory::GetForBrowserContext(profile);
  ASSERT_NE(nullptr, sanitizer);
  ASSERT_NE(nullptr, otr_rules);
  // The sanitizer parses the configuration it was handed on the pool.
  task_environment_.RunUntilIdle();
  // The second delivery replaces the first. The first names utm_source, which leaves utm_medium=y
  // and b=1; the second names utm_medium, which leaves utm_source=x and b=1. Merged rules would
  // leave b=1 alone.
  const GURL tracked("https://a.test/?utm_source=x&utm_medium=y&b=1");
  EXPECT_EQ(GURL("https://a.test/?utm_medium=y&b=1"),
            sanitizer->SanitizeURL(tracked));
  EXPECT_TRUE(otr_rules->ShouldOfferOTR(GURL("https://www.private-site.com/")));

  DeliverComponent(
      {{url_sanitizer::kMatchersFile,
        R"([{"include": ["*://*/*"], "params": ["utm_medium"]}])"},
       {request_otr::kRequestOTRRulesFile,
        R"([{"include": ["*://*.other-site.com/*"]}])"}});
  EXPECT_EQ(GURL("https://a.test/?utm_source=x&b=1"),
            sanitizer->SanitizeURL(tracked));
  // The earlier site must no longer match: the new rules take the place of the old and are not
  // added to them.
  EXPECT_FALSE(
      otr_rules->ShouldOfferOTR(GURL("https://www.private-site.com/")));
  EXPECT_TRUE(otr_rules->ShouldOfferOTR(GURL("https://www.other-site.com/")));

  Profile* otr = profile->GetPrimaryOTRProfile(/*create_if_needed=*/true);
  EXPECT_EQ(sanitizer,
            url_sanitizer::URLSanitizerServiceFactory::GetForBrowserContext(otr));
  EXPECT_EQ(nullptr,
            request_otr::RequestOTRServiceFactory::GetForBrowserContext(otr));
}

// A private window shares its profile's debounce service, which uses the
// browser-wide rules; with the feature off there is none.
TEST_F(PelvaProfileManagerTest, DebounceServiceFollowsItsFeature) {
  for (bool enabled : {true, false}) {
    SCOPED_TRACE(enabled);
    base::test::ScopedFeatureList features;
    features.InitWithFeatureState(debounce::features::kPelvaDebounce, enabled);
    // Each round has its own profile, so the service made in the first round cannot answer for the
    // second.
    Profile* profile = manager()->GetProfile(
        user_data_dir_.Append(enabled ? "On" : "Off"));
    ASSERT_NE(nullptr, profile);
    debounce::DebounceService* service =
        debounce::DebounceServiceFactory::GetForBrowserContext(profile);
    EXPECT_EQ(enabled, service != nullptr);
    Profile* otr = profile->GetPrimaryOTRProfile(/*create_if_needed=*/true);
    // This holds in the round with the feature off too, where both sides are null.
    EXPECT_EQ(service,
              debounce::DebounceServiceFactory::GetForBrowserContext(otr));
    if (!enabled) {
      continue;
    }
    // The service exists before these rules arrive, so it has to pick up a later delivery.
    DeliverComponent({{debounce::kDebounceRulesFile,
                       R"([{"include": ["*://*.tracker-click.com/*"],
                            "action": "redirect", "param": "url"}])"}});
    GURL destination;
    EXPECT_TRUE(service->Debounce(
        GURL("https://www.tracker-click.com/?url=https://dest.com/"),
        &destination));
    EXPECT_EQ(GURL("https://dest.com/"), destination);
  }
}

// The platform's HTTPS-only choice becomes Palisar's strict mode as the
// profile is set up.
TEST_F(PelvaProfileManagerTest, HttpsOnlyChoiceMovesIntoPalisar) {
  WritePreferences("Default", R"({"https_only_mode_enabled":true})");
  Profile* profile = manager()->GetProfile(user_data_dir_.Append("Default"));
  // The choice is moved, not copied: the platform's own preference reads false afterwards, while
  // Palisar's control reads BLOCK.
  EXPECT_FALSE(profile->GetPrefs()->GetBoolean(prefs::kHttpsOnlyModeEnabled));
  EXPECT_EQ(pelva_palisar::ControlType::BLOCK,
            pelva_palisar::GetHttpsUpgradeControlType(
                HostContentSettingsMapFactory::GetForProfile(profile), GURL()));
}

// The catalog may come minutes after start; a catalog without the list
// ends the retries.
TEST_F(PelvaProfileManagerTest, CookieListWaitsForTheCatalogOnly) {
  Profile* profile = manager()->GetProfile(user_data_dir_.Append("Default"));
  pelva_palisar::AdBlockComponentServiceManager* lists =
      process_->ad_block_service()->component_service_manager();
  perf::EnableAdblockCookieList(profile->GetWeakPtr());
  // Three minutes without a catalog must not use up the retries, since the next part of the test
  // needs one still pending.
  task_environment_.FastForwardBy(base::Minutes(3));
  // Its feature default already counts it as on; no choice is written yet.
  EXPECT_FALSE(process_->local_state()
                   ->GetDict(kAdBlockRegionalFilters)
                   .contains(perf::kCookieListUuid));

  pelva_palisar::FilterListCatalogEntry entry;
  entry.uuid = perf::kCookieListUuid;
  lists->SetFilterListCatalog({entry});
  // One full delay is enough for the pending retry to come due and find the catalog.
  task_environment_.FastForwardBy(perf::kCookieListRetryDelay);
  EXPECT_TRUE(lists->IsFilterListEnabled(perf::kCookieListUuid));

  // Turned off first, so that a wrong enabling by the call below would show in the last check. The
  // empty catalog then set counts as having arrived, unlike the state at the start of the test.
  lists->EnableFilterList(perf::kCookieListUuid, false);
  lists->SetFilterListCatalog({});
  // The service's own work (the updater's periodic check) may be pending;
  // the retry adds nothing to it.
  const size_t pending = task_environment_.GetPendingMainThreadTaskCount();
  perf::EnableAdblockCookieList(profile->GetWeakPtr());
  // Equal counts before and after the call show that no retry was posted.
  EXPECT_EQ(pending, task_environment_.GetPendingMainThreadTaskCount());
  EXPECT_FALSE(lists->IsFilterListEnabled(perf::kCookieListUuid));
}

}  // namespace

namespace {

TEST_F(PelvaBrowserProcessTest, SessionCookiesSurviveOnlyACrashOrASelfRestart) {
  // A crash keeps the session cookies even with start-up setting 5. A self-restart keeps them with
  // 2 but not with 5. A normal quit drops them with 2 and with 4, unless the clean-up feature is
  // off, as in the last row.
  struct Case {
    const char* name;
    const char* exit_type;
    int restore_on_startup;
    bool was_restarted;
    bool feature;
    bool expected;
  } const kCases[] = {
      {"crash", "Crashed", 5, false, true, true},
      {"self-restart", "Normal", 2, true, true, true},
      {"self-restart, pages only", "Normal", 5, true, true, false},
      {"normal quit", "Normal", 2, false, true, false},
      {"normal quit, last session and pages", "Normal", 4, false, true, false},
      {"normal quit, feature off", "Normal", 2, false, false, true},
  };
  int i = 0;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    base::test::ScopedFeatureList features;
    features.InitWithFeatureState(
        pelva::kPelvaCleanupSessionCookiesOnSessionRestore, c.feature);
    // The restart flag is kept for the whole process once read, so without this a row would see
    // the previous row's value.
    pelva::ResetWasRestartedForTesting();
    const std::string dir = "Profile " + std::to_string(i++);
    ASSERT_TRUE(base::CreateDirectory(user_data_dir_.Append(dir)));
    // Builds the file as text; the first row gives
    // {"profile":{"exit_type":"Crashed"},"session":{"restore_on_startup":5}}.
    ASSERT_TRUE(base::WriteFile(
        user_data_dir_.Append(dir).Append("Preferences"),
        std::string(R"({"profile":{"exit_type":")") + c.exit_type +
            R"("},"session":{"restore_on_startup":)" +
            std::to_string(c.restore_on_startup) + "}}"));
    CreateProcess();
    // Has to be in the local state before the profile is asked for, since the decision reads it
    // from there.
    process_->local_state()->SetBoolean(prefs::kWasRestarted, c.was_restarted);
    Profile* profile =
        process_->profile_manager()->GetProfile(user_data_dir_.Append(dir));
    EXPECT_EQ(c.expected, profile->ShouldRestoreOldSessionCookies());
    // The std::string makes this a comparison of text and not of two pointers. For the crash row
    // and the row with the feature off, nothing is checked about the flag.
    if (c.feature && c.exit_type != std::string("Crashed")) {
      EXPECT_FALSE(process_->local_state()->GetBoolean(prefs::kWasRestarted));
      // A second profile's decision in the same process reads the flag kept.
      ASSERT_TRUE(base::CopyDirectory(user_data_dir_.Append(dir),
                                      user_data_dir_.Append(dir + " copy"),
                                      true));
      Profile* second = process_->profile_manager()->GetProfile(
          user_data_dir_.Append(dir + " copy"));
      // The stored flag is false by now, so after a self-restart with setting 2 the second profile
      // can answer true only from the kept value.
      EXPECT_EQ(c.expected, second->ShouldRestoreOldSessionCookies());
    }
    process_.reset();
  }
}

// New values take the keychain-held ts1 key; the platform's v10 password
// sits beside it under the product's own names.
TEST_F(PelvaBrowserProcessTest, OSCryptEncryptsWithTheTs1KeyBesideV10) {
  // Points the user's library folder at a temporary one before the process object exists, so the
  // test does not work in the real folder.
  base::ScopedPathOverride library(base::DIR_USER_LIBRARY);
  CreateProcess();
  // Still null after construction: the object is made in PreMainMessageLoopRun().
  EXPECT_EQ(process_->os_crypt_async(), nullptr);
  process_->PreMainMessageLoopRun();
  ASSERT_NE(process_->os_crypt_async(), nullptr);
  // GetInstance() answers through a callback, and Take() runs the loop until the answer is there.
  base::test::TestFuture<os_crypt_async::Encryptor> future;
  process_->os_crypt_async()->GetInstance(future.GetCallback());
  os_crypt_async::Encryptor encryptor = future.Take();
  EXPECT_EQ(encryptor.provider_for_encryption(), "ts1");

  crypto::AppleKeychain keychain;
  // The two items share their first name and are told apart by the second: "Tessal ts1" for the
  // ts1 key, "Tessal" for the v10 password.
  auto ts1 = keychain.FindGenericPassword("Tessal Safe Storage", "Tessal ts1");
  ASSERT_TRUE(ts1.has_value());
  EXPECT_EQ(ts1->size(), 44u);
  EXPECT_TRUE(
      keychain.FindGenericPassword("Tessal Safe Storage", "Tessal").has_value());
}

}  // namespace
