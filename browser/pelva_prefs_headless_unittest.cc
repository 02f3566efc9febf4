// Runs the real browser (build/Tessal.app) headless, twice or more on one
// user-data directory, and reads its preference files in between.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/files/file_path.h"
#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "base/json/json_reader.h"
#include "base/json/json_writer.h"
#include "base/values.h"
#include "browser/pelva_browser_hooks.h"
#include "browser/pelva_keyed_service_factories.h"
#include "browser/test/headless_browser_run.h"
#include "chrome/browser/prefs/browser_prefs.h"
#include "components/pref_registry/pref_registry_syncable.h"
#include "components/prefs/pref_registry_simple.h"

namespace {

// Holds one user-data directory per test. A test writes the two preference files as JSON, calls
// RunBrowser() once or more, and reads the files back after the process has ended, so what it
// checks is what really reached the disk. Changing user_data_dir_ before a run moves both files
// and the browser together.
class HeadlessPrefsTest : public testing::Test {
 protected:
  void SetUp() override {
    // Without a built browser there is nothing to run. Skipping in SetUp() also keeps the test
    // body from running, so no test meets an uncreated temp_dir_.
    if (!base::PathExists(base::FilePath(TESSAL_LAUNCHER_PATH))) {
      GTEST_SKIP() << "No browser built at " << TESSAL_LAUNCHER_PATH;
    }
    ASSERT_TRUE(temp_dir_.CreateUniqueTempDir());
    // The directory name holds a space, so every run that uses it also needs the path to reach the
    // browser in one piece.
    user_data_dir_ = temp_dir_.GetPath().Append("profile dir");
    // Tests write Default/Preferences before the first launch, and WriteFile does not create
    // missing directories.
    ASSERT_TRUE(base::CreateDirectory(user_data_dir_.Append("Default")));
  }

  // One headless run; returns its exit code, or -1 when it did not exit.
  int RunBrowser() {
    // The captured stderr goes to a file beside the user-data directory, not inside it, and its
    // text lands in stderr_ for failure messages and for searches.
    return RunHeadlessBrowser(TESSAL_LAUNCHER_PATH, user_data_dir_,
                              temp_dir_.GetPath().Append("stderr"), &stderr_);
  }

  base::FilePath local_state() const {
    return user_data_dir_.Append("Local State");
  }
  base::FilePath preferences() const {
    return user_data_dir_.Append("Default").Append("Preferences");
  }

  // A failed assertion here ends this helper only; the calling test goes on to its next statement.
  void Write(const base::FilePath& path, const std::string& json) {
    ASSERT_TRUE(base::WriteFile(path, json));
  }

  // A missing or malformed file is recorded as a failure and comes back as an empty dictionary, so
  // later lookups find nothing instead of dereferencing null. Some tests call it and drop the
  // result, just to check that the file holds a valid JSON dictionary.
  base::Value::Dict Read(const base::FilePath& path) {
    std::string contents;
    EXPECT_TRUE(base::ReadFileToString(path, &contents)) << path;
    auto value = base::JSONReader::Read(contents);
    EXPECT_TRUE(value && value->is_dict()) << path << ": " << contents;
    return value && value->is_dict() ? std::move(*value).TakeDict()
                                     : base::Value::Dict();
  }

  base::ScopedTempDir temp_dir_;
  base::FilePath user_data_dir_;
  std::string stderr_;
};

// Seeds one key of each kind: live ones that must stay (dark_mode, translate.enabled), an obsolete
// one that must go (wallet), one that moves (gcm.channel_status) and one that is reset once.
TEST_F(HeadlessPrefsTest, SecondRunFindsWhatTheFirstStored) {
  Write(local_state(), R"({"pelva":{"dark_mode":1,"wallet":{"keyring":"x"}}})");
  Write(
      preferences(),
      R"({"translate":{"enabled":true},"net":{"network_prediction_options":0},)"
      R"("gcm":{"channel_status":true}})");
  ASSERT_EQ(0, RunBrowser()) << stderr_;

  base::Value::Dict state = Read(local_state());
  // The Find calls return an optional, so a key that is absent fails the comparison just as a
  // wrong value does.
  EXPECT_EQ(1, state.FindIntByDottedPath("pelva.dark_mode"));
  EXPECT_EQ(nullptr, state.FindByDottedPath("pelva.wallet"));
  base::Value::Dict profile = Read(preferences());
  EXPECT_EQ(true, profile.FindBoolByDottedPath("translate.enabled"));
  EXPECT_EQ(true, profile.FindBoolByDottedPath("pelva.gcm.channel_status"));
  EXPECT_EQ(nullptr, profile.FindByDottedPath("gcm.channel_status"));
  // The one-time reset of an older network-prediction choice.
  EXPECT_EQ(nullptr,
            profile.FindByDottedPath("net.network_prediction_options"));

  // The user now picks a network-prediction setting; it outlives later starts.
  profile.SetByDottedPath("net.network_prediction_options", base::Value(0));
  // The whole dictionary read after the first run is written back, with the marker which that run
  // stored for the one-time reset. A file written from scratch would lack the marker, and the next
  // start would clear the choice again.
  std::optional<std::string> json = base::WriteJson(profile);
  ASSERT_TRUE(json);
  Write(preferences(), *json);
  ASSERT_EQ(0, RunBrowser()) << stderr_;
  // A second start in a row shows that the choice also survives a file that the browser itself has
  // written since.
  ASSERT_EQ(0, RunBrowser()) << stderr_;
  profile = Read(preferences());
  EXPECT_EQ(0, profile.FindIntByDottedPath("net.network_prediction_options"));
  EXPECT_EQ(true, profile.FindBoolByDottedPath("translate.enabled"));
  EXPECT_EQ(1, Read(local_state()).FindIntByDottedPath("pelva.dark_mode"));
}

// The JSON breaks off inside the word true, so it cannot be parsed. The browser must still exit
// with 0, move the text to Preferences.bad and leave a readable Preferences behind, while Local
// State keeps its value.
TEST_F(HeadlessPrefsTest, CorruptPreferencesDoNotStopTheBrowser) {
  Write(local_state(), R"({"pelva":{"dark_mode":2}})");
  Write(preferences(), R"({"translate":{"enabled":tr)");
  ASSERT_EQ(0, RunBrowser()) << stderr_;
  EXPECT_NE(std::string::npos, stderr_.find("Preferences.bad")) << stderr_;

  std::string kept;
  ASSERT_TRUE(base::ReadFileToString(
      base::FilePath(preferences().value() + ".bad"), &kept));
  // The copy set aside must equal the input byte for byte, so that the user's data can still be
  // recovered from it.
  EXPECT_EQ(R"({"translate":{"enabled":tr)", kept);
  Read(preferences());
  EXPECT_EQ(2, Read(local_state()).FindIntByDottedPath("pelva.dark_mode"));
}

// Every stored leaf lies under a registered key (a dictionary key holds
// whatever is below it). Appends the paths that do not.
void CollectUnregistered(const base::Value::Dict& dict,
                         const std::string& prefix,
                         const PrefRegistry& registry,
                         std::vector<std::string>* unregistered) {
  // The path grows by one component per level: for {"pelva":{"dark_mode":1}} it is first "pelva",
  // then "pelva.dark_mode". An empty prefix marks the top level and adds no leading dot.
  for (const auto [key, value] : dict) {
    const std::string path = prefix.empty() ? key : prefix + "." + key;
    if (registry.IsRegistered(path)) {
      continue;
    }
    // An unregistered dictionary is not an error in itself, since it may just be the parent of
    // registered keys. An empty one adds nothing to the list.
    if (value.is_dict()) {
      CollectUnregistered(value.GetDict(), path, registry, unregistered);
    } else {
      unregistered->push_back(path);
    }
  }
}

TEST_F(HeadlessPrefsTest, FirstRunStoresOnlyRegisteredKeys) {
  // This directory does not exist yet, unlike the one SetUp() prepared, so the browser has to
  // create it and both files itself.
  user_data_dir_ = temp_dir_.GetPath().Append("empty");
  ASSERT_EQ(0, RunBrowser()) << stderr_;
  base::Value::Dict state = Read(local_state());
  base::Value::Dict profile = Read(preferences());
  EXPECT_EQ(31, profile.FindIntByDottedPath("pelva.search.default_version"));
  // A stored false is expected here; an absent key would give nullopt and fail.
  EXPECT_EQ(false, state.FindBoolByDottedPath("was.restarted"));

  // From here on the test fills two registries in its own process and compares them with the files
  // the finished browser left. Local state and profile are kept apart, as a key registered for one
  // store does not cover the other.
  InstallPelvaBrowserHooks();
  // The factories' keys, as the browser declares them.
  RegisterPelvaKeyedServiceFactories();
  PrefRegistrySimple local_state_registry;
  chrome::RegisterLocalState(&local_state_registry);
  user_prefs::PrefRegistrySyncable profile_registry;
  chrome::RegisterProfilePrefs(&profile_registry);
  chrome::RegisterProfilePrefsForServices(&profile_registry);
  std::vector<std::string> unregistered;
  CollectUnregistered(state, "", local_state_registry, &unregistered);
  CollectUnregistered(profile, "", profile_registry, &unregistered);
  // The message is evaluated only when the check fails, and then the list has a first element.
  EXPECT_TRUE(unregistered.empty()) << unregistered.front();

  // What the user changes outlives the next start, beside what start-up
  // stored.
  state.SetByDottedPath("pelva.dark_mode", base::Value(1));
  profile.SetByDottedPath("translate.enabled", base::Value(false));
  Write(local_state(), *base::WriteJson(state));
  Write(preferences(), *base::WriteJson(profile));
  ASSERT_EQ(0, RunBrowser()) << stderr_;
  EXPECT_EQ(1, Read(local_state()).FindIntByDottedPath("pelva.dark_mode"));
  profile = Read(preferences());
  EXPECT_EQ(false, profile.FindBoolByDottedPath("translate.enabled"));
  EXPECT_EQ(31, profile.FindIntByDottedPath("pelva.search.default_version"));
}

// The counterpart of the corrupt-Preferences test: here Local State is cut off, and the profile's
// stored false must come through untouched.
TEST_F(HeadlessPrefsTest, TruncatedLocalStateIsSetAsideAlone) {
  Write(local_state(), R"({"pelva":{"dark_mo)");
  Write(preferences(), R"({"translate":{"enabled":false}})");
  ASSERT_EQ(0, RunBrowser()) << stderr_;
  EXPECT_NE(std::string::npos, stderr_.find("Local State.bad")) << stderr_;
  std::string kept;
  ASSERT_TRUE(base::ReadFileToString(
      base::FilePath(local_state().value() + ".bad"), &kept));
  EXPECT_EQ(R"({"pelva":{"dark_mo)", kept);
  Read(local_state());
  EXPECT_EQ(false,
            Read(preferences()).FindBoolByDottedPath("translate.enabled"));
}

// A file that cannot be read (here a directory in its place) is neither
// replaced nor set aside, and the other file is kept as usual.
TEST_F(HeadlessPrefsTest, UnreadableLocalStateStaysAsItWas) {
  // Creating the child also creates "Local State" as its parent directory, so reading that path as
  // a file fails. The child still being there afterwards shows that the directory was left alone.
  ASSERT_TRUE(base::CreateDirectory(local_state().Append("inside")));
  Write(preferences(), R"({"translate":{"enabled":false}})");
  ASSERT_EQ(0, RunBrowser()) << stderr_;
  EXPECT_TRUE(base::DirectoryExists(local_state().Append("inside")));
  EXPECT_FALSE(base::PathExists(base::FilePath(local_state().value() + ".bad")));
  EXPECT_EQ(false,
            Read(preferences()).FindBoolByDottedPath("translate.enabled"));
}

// The stored Palisar settings as the browser's own map leaves them: the
// profile's content settings are built at its start, with the system's
// provider.
class HeadlessPalisarSettingsTest : public HeadlessPrefsTest {
 protected:
  // The result points into `profile`, which must outlive it, and is null when nothing is stored
  // for the name. Look up patterns in it with contains() or FindDict(): a key such as "a.com,*"
  // holds a dot, which a dotted path would split.
  const base::Value::Dict* Exceptions(const base::Value::Dict& profile,
                                      const std::string& name) {
    return profile.FindDictByDottedPath("profile.content_settings.exceptions." +
                                        name);
  }
};

// Starts from version 1 and expects version 4 after one run, so all the steps between must happen
// in a single start.
TEST_F(HeadlessPalisarSettingsTest, VersionOneProfileIsMigrated) {
  Write(preferences(), R"({"pelva":{"palisar_settings_version":1},
      "profile":{"content_settings":{"exceptions":{
        "palisarAds":{"https://www.a.com:443,*":{"setting":2}},
        "palisarCookies":{"https://d.com,*":{"setting":2},
                          "https://d.com,https://firstParty/*":{"setting":1}}
      }}}})");
  ASSERT_EQ(0, RunBrowser()) << stderr_;
  base::Value::Dict profile = Read(preferences());
  EXPECT_EQ(4, profile.FindIntByDottedPath("pelva.palisar_settings_version"));
  const base::Value::Dict* ads = Exceptions(profile, "palisarAds");
  ASSERT_TRUE(ads);
  EXPECT_TRUE(ads->contains("www.a.com,*"));
  EXPECT_FALSE(ads->contains("https://www.a.com:443,*"));
  const base::Value::Dict* cookies = Exceptions(profile, "palisarCookiesV3");
  ASSERT_TRUE(cookies);
  // The cookie rules now sit under a new name, palisarCookiesV3, with the site d.com as the second
  // pattern in both keys.
  EXPECT_TRUE(cookies->contains("*,d.com"));
  EXPECT_TRUE(cookies->contains("[*.]d.com,d.com"));
}

// The profile is already at version 4. Of the two "*,*" entries only the one under pelvaPalisar is
// dropped; the one under palisarAds and the rule for a.com stay.
TEST_F(HeadlessPalisarSettingsTest, CurrentProfileKeepsRulesButNoGlobalSwitch) {
  Write(preferences(), R"({"pelva":{"palisar_settings_version":4},
      "profile":{
        "default_content_setting_values":{"trackers":{"mode":"custom"}},
        "content_settings":{"exceptions":{
          "pelvaPalisar":{"*,*":{"setting":2},"a.com,*":{"setting":2}},
          "palisarAds":{"*,*":{"setting":1}}
      }}}})");
  ASSERT_EQ(0, RunBrowser()) << stderr_;
  base::Value::Dict profile = Read(preferences());
  const base::Value::Dict* palisar = Exceptions(profile, "pelvaPalisar");
  ASSERT_TRUE(palisar);
  EXPECT_FALSE(palisar->contains("*,*"));
  EXPECT_TRUE(palisar->contains("a.com,*"));
  const base::Value::Dict* ads = Exceptions(profile, "palisarAds");
  ASSERT_TRUE(ads);
  // FindDict() takes the key literally, and the stored setting 1 must be unchanged, not just
  // present.
  const base::Value::Dict* ads_default = ads->FindDict("*,*");
  ASSERT_TRUE(ads_default);
  EXPECT_EQ(1, ads_default->FindInt("setting"));
  const base::Value::Dict* defaults =
      profile.FindDictByDottedPath("profile.default_content_setting_values");
  ASSERT_TRUE(defaults);
  // A default that is a dictionary instead of a number has to pass through the run with its
  // content intact.
  const base::Value::Dict* trackers = defaults->FindDict("trackers");
  ASSERT_TRUE(trackers);
  EXPECT_EQ("custom", *trackers->FindString("mode"));
}

// One run covers both start and exit, so the clearing has happened by the time the file is read.
// Rules for single sites go, for popups as well as for the Palisar types, while the "*,*" entry
// for ads keeps its setting.
TEST_F(HeadlessPalisarSettingsTest, SiteSettingsClearedOnExit) {
  Write(preferences(), R"({"pelva":{"palisar_settings_version":4},
      "browser":{"clear_data":{"site_settings_on_exit":true}},
      "profile":{"content_settings":{"exceptions":{
        "palisarAds":{"*,*":{"setting":1,"last_modified":"13000000000000000"},
                      "a.com,*":{"setting":1}},
        "palisarCookiesV3":{"*,b.com":{"setting":2}},
        "popups":{"c.com,*":{"setting":1}}
      }}}})");
  ASSERT_EQ(0, RunBrowser()) << stderr_;
  base::Value::Dict profile = Read(preferences());
  const base::Value::Dict* ads = Exceptions(profile, "palisarAds");
  ASSERT_TRUE(ads);
  const base::Value::Dict* site_wide = ads->FindDict("*,*");
  ASSERT_TRUE(site_wide);
  EXPECT_EQ(1, site_wide->FindInt("setting"));
  ASSERT_TRUE(site_wide->FindString("last_modified"));
  // A changed time stamp shows that the entry was stored anew during the run and did not simply
  // stay in place.
  EXPECT_NE("13000000000000000", *site_wide->FindString("last_modified"));
  EXPECT_FALSE(ads->contains("a.com,*"));
  const base::Value::Dict* cookies = Exceptions(profile, "palisarCookiesV3");
  // With its last rule gone, a type may be stored as an empty dictionary or not at all; both count
  // as cleared.
  EXPECT_TRUE(!cookies || cookies->empty());
  const base::Value::Dict* popups = Exceptions(profile, "popups");
  EXPECT_TRUE(!popups || popups->empty());
}

}  // namespace
