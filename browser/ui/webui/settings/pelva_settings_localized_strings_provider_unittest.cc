/*
 * Tests what AddPelvaSettingsStrings puts on a page source. The first test reads the two static
 * string tables directly. The others stub texts, features or the sync switch, call Build() to fill
 * a new source for the fixture's profile, and read the result back through String and Bool. What
 * is stubbed or switched has to be in place before Build(), since the expected values depend on
 * it.
 */
#include "browser/ui/webui/settings/pelva_settings_localized_strings_provider.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/command_line.h"
#include "base/test/scoped_feature_list.h"
#include "base/test/task_environment.h"
#include "browser/ui/commands/features.h"
#include "chrome/test/base/testing_browser_process.h"
#include "chrome/test/base/testing_profile.h"
#include "components/constants/pref_names.h"
#include "components/pelva_palisar/core/common/features.h"
#include "components/sync_preferences/testing_pref_service_syncable.h"
#include "components/sync/base/command_line_switches.h"
#include "content/public/browser/web_ui_data_source.h"
#include "ui/base/test/scoped_test_strings.h"

namespace settings {
namespace {

// A name missing from the table gives nullopt, which equals no expected id, so a lost entry fails
// the comparison instead of crashing the test.
std::optional<int> IdOf(std::span<const webui::LocalizedString> table,
                        std::string_view name) {
  std::optional<int> id;
  for (const webui::LocalizedString& entry : table) {
    if (name == entry.name) {
      id = entry.id;  // The later entry wins, as in the page's data.
    }
  }
  return id;
}

// Holds the process-wide and per-profile state the strings are built from, and gives each test a
// way to build and read a source.
class PelvaSettingsStringsTest : public testing::Test {
 protected:
  PelvaSettingsStringsTest() {
    // The locale reaches the data: the extension store link below is expected to end in
    // "hl=es-ES".
    browser_process_.SetApplicationLocale("es-ES");
    // A preference name may be registered only once, so this one is added just when the testing
    // profile does not bring it already.
    if (!profile_.GetPrefs()->FindPreference(kPelvaGCMChannelStatus)) {
      profile_.GetTestingPrefService()->registry()->RegisterBooleanPref(
          kPelvaGCMChannelStatus, false);
    }
  }
  ~PelvaSettingsStringsTest() override {
    // The command line belongs to the whole process, and the last feature case leaves the switch
    // on it. Without this removal, tests that run later would still see sync disabled.
    base::CommandLine::ForCurrentProcess()->RemoveSwitch(syncer::kDisableSync);
  }

  // A fresh page source with everything added.
  std::unique_ptr<content::WebUIDataSource> Build() {
    auto source = std::make_unique<content::WebUIDataSource>("settings");
    AddPelvaSettingsStrings(source.get(), &profile_);
    return source;
  }
  // Null when the source has no text for the key. The feature test uses that to check absence,
  // while the comparisons that dereference the result need the key to be there.
  static const std::string* String(const content::WebUIDataSource& source,
                                   std::string_view key) {
    return source.GetLoadTimeData().FindString(key);
  }
  // A missing flag gives nullopt, not false, so expecting false also checks that the flag was
  // added.
  static std::optional<bool> Bool(const content::WebUIDataSource& source,
                                  std::string_view key) {
    return source.GetLoadTimeData().FindBool(key);
  }

  // The task environment comes first because a testing profile needs one for its whole life:
  // members are built in this order and destroyed in reverse.
  base::test::TaskEnvironment task_environment_;
  TestingBrowserProcess browser_process_;
  TestingProfile profile_;
};

TEST_F(PelvaSettingsStringsTest, TablesHoldTheirNamesAndIds) {
  std::span<const webui::LocalizedString> table = GetPelvaSettingsStringTable();
  // One more entry than the 259 distinct names counted below, so exactly one name is given twice.
  // Adding a text to the table means changing both counts.
  ASSERT_EQ(table.size(), 260u);
  std::set<std::string> names;
  for (const auto& entry : table) {
    names.insert(entry.name);
    // The lower bound is the id of "keyboardShortcuts", far below the other ids sampled here.
    EXPECT_GE(entry.id, 8082) << entry.name;
    EXPECT_LE(entry.id, 60038) << entry.name;
  }
  EXPECT_EQ(names.size(), 259u);
  // A sample of pairs, enough to notice ids that have shifted against their names without
  // repeating the whole table.
  const std::map<std::string, int> kTelling = {
      {"importExtensions", 58847},  {"siteSettingsPalisar", 58886},
      {"pelvaPalisarTitle", 58891}, {"zaldoAssistant", 59118},
      {"keyboardShortcuts", 8082},  {"adblockCustomFiltersLabel", 58927},
      {"settingsSelectValueAsk", 58844},
  };
  for (const auto& [name, id] : kTelling) {
    EXPECT_EQ(IdOf(table, name), id) << name;
  }
  // First and last names pin the two ends of the table, as its order decides which text a repeated
  // name ends with.
  EXPECT_STREQ(table.front().name, "importExtensions");
  EXPECT_STREQ(table.back().name, "settingsSelectValueAsk");

  std::span<const webui::LocalizedString> cookies = GetCookieDetailStringTable();
  ASSERT_EQ(cookies.size(), 33u);
  EXPECT_STREQ(cookies.front().name, "cacheStorageLastModified");
  EXPECT_EQ(cookies.front().id, 58984);
  EXPECT_STREQ(cookies.back().name, "serviceWorkerSize");
  EXPECT_EQ(cookies.back().id, 58983);
  EXPECT_EQ(IdOf(cookies, "databaseOrigin"), 58982);
}

TEST_F(PelvaSettingsStringsTest, TextsLinksAndTheLaterOfTwoNames) {
  // The two ids of the name given twice.
  std::vector<int> sync_title_ids;
  // The ids are taken from the table, so the test holds no copy of them. Table order is kept:
  // index 0 is the earlier entry and index 1 the one that has to win.
  for (const auto& entry : GetPelvaSettingsStringTable()) {
    if (std::string_view(entry.name) == "pelvaSyncSetupTitle") {
      sync_title_ids.push_back(entry.id);
    }
  }
  // Fatal checks, as the lines below index both elements. Equal ids would also make the two stub
  // texts indistinguishable.
  ASSERT_EQ(sync_title_ids.size(), 2u);
  ASSERT_NE(sync_title_ids[0], sync_title_ids[1]);
  // The ids from the table are run-time ints, which braces do not narrow by themselves. The table
  // test caps them at 60038, so they fit in 16 bits.
  ui::ScopedTestStrings strings(
      {{static_cast<uint16_t>(sync_title_ids[0]), "first"},
       {static_cast<uint16_t>(sync_title_ids[1]), "later"},
       {58984, "Last modified"},
       {IDS_SETTINGS_RESOLVE_UNSTOPPABLE_DOMAINS_SUB_DESC, "More at $1"},
       {IDS_SETTINGS_PELVA_SYNC_PASSPHRASE_DECRYPTION_ERROR_MESSAGE,
        "Fix it: $1"}});
  std::unique_ptr<content::WebUIDataSource> source = Build();
  EXPECT_EQ(*String(*source, "pelvaSyncSetupTitle"), "later");
  // Only id 58984 is stubbed with this text, so both names have to point at that one id.
  EXPECT_EQ(*String(*source, "cacheStorageLastModified"), "Last modified");
  EXPECT_EQ(*String(*source, "indexedDbLastModified"), "Last modified");
  EXPECT_EQ(*String(*source, "pelvaPalisarExampleTemplate"), "example.com");

  const std::string help = std::string(TESSAL_HELP_SITE_URL) + "/ayuda/";
  for (const char* key : {"webRTCLearnMoreURL", "googleLoginLearnMoreURL",
                          "deAmpLearnMoreURL", "debounceLearnMoreURL"}) {
    EXPECT_EQ(*String(*source, key), help + "#privacidad") << key;
  }
  // The "$1" in the stubbed text is replaced by the help address. The passphrase message below
  // gets the address of the "sincronizar" page instead.
  EXPECT_EQ(*String(*source, "resolveUnstoppableDomainsSubDesc"),
            "More at " + help);
  EXPECT_EQ(*String(*source, "pelvaSyncPassphraseDecryptionErrorMessage"),
            "Fix it: " + help + "sincronizar");
  EXPECT_EQ(*String(*source, "getMoreExtensionsUrl"),
            "https://chromewebstore.google.com/category/extensions?hl=es-ES");
  EXPECT_EQ(*String(*source, "pelvaProductVersion"), kPelvaProductVersion);
  const std::string_view version = kPelvaProductVersion;
  // Two dots separate the three numbers of the version.
  EXPECT_EQ(std::count(version.begin(), version.end(), '.'), 2) << version;
  EXPECT_EQ(Bool(*source, "showSidePanelOptions"), false);
  EXPECT_EQ(Bool(*source, "enable_extensions"), true);
  EXPECT_EQ(Bool(*source, "signInAllowedOnNextStartupInitialValue"), true);
  EXPECT_EQ(source->GetResourceIdForPath("images/warning_triangle.svg"),
            IDR_PELVA_SETTINGS_WARNING_TRIANGLE_SVG);

  // The privacy flags follow the data's own, in the order given.
  const std::vector<std::string>& keys = source->load_time_keys();
  // Gives a key's position in the order of adding. An absent key gives keys.size(), which is below
  // no other position, so a missing left-hand key fails its check.
  auto at = [&](const char* key) {
    return std::find(keys.begin(), keys.end(), key) - keys.begin();
  };
  EXPECT_LT(at("isZaldoAssistantHistoryAllowed"),
            at("pushMessagingEnabledAtStartup"));
  EXPECT_LT(at("pushMessagingEnabledAtStartup"), at("isDeAmpFeatureEnabled"));
  EXPECT_LT(at("isRequestOTRFeatureEnabled"),
            at("isGoogleSignInFeatureEnabled"));
  EXPECT_LT(at("isGoogleSignInFeatureEnabled"),
            at("pelvaSyncPassphraseDecryptionErrorMessage"));
}

TEST_F(PelvaSettingsStringsTest, FeaturesAndSwitchesDecideWhatIsAdded) {
  // Each setting is seen both on and off. In the first two cases commands and ephemeral storage
  // agree; the third sets them apart, so a text tied to the wrong feature shows up.
  const struct {
    bool commands;
    bool ephemeral_storage;
    bool disable_sync;
  } kCases[] = {{true, true, false}, {false, false, true}, {true, false, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.commands << c.ephemeral_storage
                                    << c.disable_sync);
    // Scoped to one pass of the loop, so each case's features are undone before the next case sets
    // its own.
    base::test::ScopedFeatureList features;
    // Both features are always listed, as on or as off, so their default states do not affect the
    // outcome.
    std::vector<base::test::FeatureRef> on, off;
    (c.commands ? on : off).push_back(commands::features::kPelvaCommands);
    (c.ephemeral_storage ? on : off)
        .push_back(net::features::kPelvaFirstPartyEphemeralStorage);
    features.InitWithFeatures(on, off);
    base::CommandLine& command_line = *base::CommandLine::ForCurrentProcess();
    // Clears the switch a previous case may have left, so that each case starts from a known
    // state.
    command_line.RemoveSwitch(syncer::kDisableSync);
    if (c.disable_sync) {
      command_line.AppendSwitch(syncer::kDisableSync);
    }

    std::unique_ptr<content::WebUIDataSource> source = Build();
    EXPECT_EQ(Bool(*source, "areShortcutsSupported"), c.commands);
    EXPECT_EQ(source->GetResourceIdForPath("commands.bundle.js").has_value(),
              c.commands);
    EXPECT_EQ(source->GetResourceIdForPath("commands.bundle.js.LICENSE.txt")
                  .has_value(),
              c.commands);
    EXPECT_EQ(Bool(*source, "isSyncDisabled"), c.disable_sync);
    // With the feature off these keys have to be absent altogether, not merely empty.
    for (const char* key :
         {"cookiePageSessionOnlyExceptions", "siteSettingsSessionOnly",
          "siteSettingsActionSessionOnly"}) {
      EXPECT_EQ(String(*source, key) != nullptr, c.ephemeral_storage) << key;
    }
    // Expected in every case: the sync images are there even when the switch disables sync.
    EXPECT_TRUE(source->GetResourceIdForPath("pelva_sync_page/start_icon.svg"));
  }
}

}  // namespace
}  // namespace settings
