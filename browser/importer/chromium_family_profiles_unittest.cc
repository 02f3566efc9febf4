/*
 * Exercises profile detection and extension reading for Chromium-based browsers against a fake
 * user library in a temporary directory. The fixture redirects the library path there; a test then
 * writes browser files through the import_test helpers and calls Detect(), or reads one profile
 * folder with ReadImportableExtensionIds() and GetImportableItems(). Tables of cases reuse one
 * folder, so they delete or overwrite what the previous case left. Several tests capture the log,
 * since a missing file must stay silent while a broken one must leave a warning. The last test
 * checks how these profiles are merged with those of Firefox and Safari.
 */
#include "browser/importer/chromium_family_profiles.h"

#include <unistd.h>

#include "base/base_paths.h"
#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "base/strings/utf_string_conversions.h"
#include "base/test/scoped_log_capture.h"
#include "base/test/scoped_path_override.h"
#include "browser/importer/import_json_file.h"
#include "browser/importer/test/import_fixture_builder.h"
#include "chrome/browser/importer/importer_list.h"
#include "chrome/browser/shell_integration.h"
#include "gtest/gtest.h"

namespace {

using import_test::BookmarkNode;
using import_test::ExtensionSettings;

constexpr char kChrome[] = "Application Support/Google/Chrome";
constexpr char kOpera[] = "Application Support/com.operasoftware.Opera";

// Keeps detection away from the real profiles of the machine: while a test runs, the user library
// is a folder inside dir_ that starts out empty.
class ChromiumFamilyProfilesTest : public testing::Test {
 protected:
  // The order matters: the override needs library_, which needs the directory made by
  // CreateUniqueTempDir(). A failed ASSERT here makes gtest skip the test body, so no test runs
  // against the real library.
  void SetUp() override {
    ASSERT_TRUE(dir_.CreateUniqueTempDir());
    library_ = dir_.GetPath().Append("Library");
    ASSERT_TRUE(base::CreateDirectory(library_));
    library_override_.emplace(base::DIR_USER_LIBRARY, library_);
  }

  base::FilePath Browser(std::string_view relative) {
    return import_test::UserDataFolder(library_, relative);
  }

  // Three empty folders are enough: a profile offers FAVORITES through its bookmarks file, even
  // with no bookmark in it.
  static void AddBookmarks(const base::FilePath& profile) {
    import_test::WriteBookmarks(
        profile, BookmarkNode::Folder("Bookmarks bar", {}),
        BookmarkNode::Folder("Other bookmarks", {}),
        BookmarkNode::Folder("Mobile bookmarks", {}));
  }
  // A history without entries still makes the profile offer HISTORY.
  static void AddHistory(const base::FilePath& profile) {
    import_test::WriteHistory(profile, {});
  }

  std::vector<importer::SourceProfile> Detect() {
    std::vector<importer::SourceProfile> profiles;
    DetectChromeProfiles(&profiles);
    return profiles;
  }

  base::ScopedTempDir dir_;
  base::FilePath library_;
  // Optional because it can be built only once SetUp() has made the directory. Declared last, it
  // is destroyed first, so the real library path is back before dir_ deletes the temporary one.
  std::optional<base::ScopedPathOverride> library_override_;
};

// Profile 1 is written first and Default is expected first, as the ids compare; the order of
// writing does not matter.
TEST_F(ChromiumFamilyProfilesTest, ListsEachProfileOfLocalStateInIdOrder) {
  base::FilePath chrome = Browser(kChrome);
  import_test::WriteLocalState(chrome,
                               {{"Profile 1", "Work"}, {"Default", "Person 1"}});
  // Default gets both files and Profile 1 the history alone, so a service mask computed for the
  // wrong folder would show.
  AddBookmarks(chrome.Append("Default"));
  AddHistory(chrome.Append("Default"));
  AddHistory(chrome.Append("Profile 1"));

  std::vector<importer::SourceProfile> profiles = Detect();
  // Fatal, because the indexing below would run past a shorter list.
  ASSERT_EQ(profiles.size(), 2u);
  EXPECT_EQ(profiles[0].importer_name, u"Google Chrome Person 1");
  EXPECT_EQ(profiles[0].importer_type, importer::TYPE_CHROME);
  EXPECT_EQ(profiles[0].source_path, chrome.Append("Default"));
  EXPECT_EQ(profiles[0].services_supported,
            importer::HISTORY | importer::FAVORITES);
  EXPECT_EQ(profiles[1].importer_name, u"Google Chrome Work");
  EXPECT_EQ(profiles[1].importer_type, importer::TYPE_CHROME);
  EXPECT_EQ(profiles[1].source_path, chrome.Append("Profile 1"));
  EXPECT_EQ(profiles[1].services_supported, importer::HISTORY);
}

// The rows are the expected result in order, so a browser added to the detector's table needs a
// row at the same position here. One detection must find all ten.
TEST_F(ChromiumFamilyProfilesTest, EveryBrowserOfTheTableInOrder) {
  const struct {
    const char* folder;
    std::u16string name;
    importer::ImporterType type;
  } kBrowsers[] = {
      {"Application Support/Google/Chrome", u"Google Chrome Default",
       importer::TYPE_CHROME},
      {"Application Support/Google/Chrome Beta", u"Google Chrome Beta Default",
       importer::TYPE_CHROME},
      {"Application Support/Google/Chrome Dev", u"Google Chrome Dev Default",
       importer::TYPE_CHROME},
      {"Application Support/Google/Chrome Canary",
       u"Google Chrome Canary Default", importer::TYPE_CHROME},
      {"Application Support/Chromium", u"Chromium Default",
       importer::TYPE_CHROME},
      {"Application Support/Microsoft Edge", u"Microsoft Edge Default",
       importer::TYPE_EDGE_CHROMIUM},
      {"Application Support/Vivaldi", u"Vivaldi Default",
       importer::TYPE_VIVALDI},
      {kOpera, u"Opera Default", importer::TYPE_OPERA},
      {"Application Support/Yandex/YandexBrowser", u"Yandex Default",
       importer::TYPE_YANDEX},
      {"Application Support/Naver/Whale", u"NAVER Whale Default",
       importer::TYPE_WHALE},
  };
  // Data directly in each user-data folder, and no "Local State": the way
  // Opera keeps it.
  for (const auto& b : kBrowsers) {
    AddBookmarks(Browser(b.folder));
  }
  std::vector<importer::SourceProfile> profiles = Detect();
  ASSERT_EQ(profiles.size(), std::size(kBrowsers));
  for (size_t i = 0; i < profiles.size(); ++i) {
    EXPECT_EQ(profiles[i].importer_name, kBrowsers[i].name) << i;
    EXPECT_EQ(profiles[i].importer_type, kBrowsers[i].type) << i;
    // Without "Local State" the user-data folder is itself the profile, so the path has no Default
    // component although the name ends in Default.
    EXPECT_EQ(profiles[i].source_path, library_.Append(kBrowsers[i].folder))
        << i;
    EXPECT_EQ(profiles[i].services_supported, importer::FAVORITES) << i;
  }
  // This path is relative to the library, unlike the source_path values above.
  EXPECT_EQ(WhaleUserDataFolder(),
            base::FilePath("Application Support/Naver/Whale"));
}

// A "Local State" that is missing, or readable but without a usable profile entry, falls back to
// the user-data folder as a single profile, provided that folder holds data. One that cannot be
// parsed or is not a JSON object gives no profile, even with bookmarks present, and logs a
// warning.
TEST_F(ChromiumFamilyProfilesTest, LocalStateMissingEmptyOrBroken) {
  base::FilePath chrome = Browser(kChrome);
  base::FilePath local_state = chrome.Append("Local State");
  const struct {
    const char* name;
    std::optional<std::string> local_state;  // nullopt: no file
    bool default_has_data;
    size_t expected_profiles;
    bool expect_warning;
  } kCases[] = {
      {"missing, no data", std::nullopt, false, 0, false},
      {"missing, data", std::nullopt, true, 1, false},
      {"no profile key", R"({"browser": {}})", true, 1, false},
      {"empty info_cache", R"({"profile": {"info_cache": {}}})", true, 1,
       false},
      {"non-object members", R"({"profile": {"info_cache": {"a": 1}}})", true,
       1, false},
      {"unparsable", "{\"profile\": ", true, 0, true},
      {"not an object", "[1, 2]", true, 0, true},
  };
  for (const auto& c : kCases) {
    // The cases share one folder, so both files go first and no case depends on the ones before
    // it.
    base::DeleteFile(local_state);
    base::DeleteFile(chrome.Append("Bookmarks"));
    if (c.local_state) {
      ASSERT_TRUE(base::WriteFile(local_state, *c.local_state));
    }
    if (c.default_has_data) {
      AddBookmarks(chrome);
    }
    // Created anew for each case, after its files are written, so a warning counts against the
    // case that caused it.
    base::test::ScopedLogCapture log;
    std::vector<importer::SourceProfile> profiles = Detect();
    ASSERT_EQ(profiles.size(), c.expected_profiles) << c.name;
    if (!profiles.empty()) {
      EXPECT_EQ(profiles[0].importer_name, u"Google Chrome Default") << c.name;
      EXPECT_EQ(profiles[0].source_path, chrome) << c.name;
    }
    // ReadImportJsonFile() names the path in its warnings, which ties the message to this file.
    // The comparison works both ways: a warning about a merely missing file fails the case too.
    EXPECT_EQ(log.Contains(local_state.value()), c.expect_warning) << c.name;
  }
}

// The id takes the place of the absent name, so "Google Chrome" is followed by "Profile 2".
TEST_F(ChromiumFamilyProfilesTest, ProfileWithoutNameIsListedUnderItsId) {
  base::FilePath chrome = Browser(kChrome);
  import_test::WriteLocalState(chrome, {{"Profile 2", std::nullopt}});
  AddHistory(chrome.Append("Profile 2"));
  std::vector<importer::SourceProfile> profiles = Detect();
  ASSERT_EQ(profiles.size(), 1u);
  EXPECT_EQ(profiles[0].importer_name, u"Google Chrome Profile 2");
}

// Ids come from another program's file and become path components, so an id must name a folder
// directly inside the user-data folder. Of the five entries Default alone survives: ".." and
// "/etc" lead outside, "a/b" has two components, and "." is the user-data folder itself.
TEST_F(ChromiumFamilyProfilesTest, IdsThatLeaveTheUserDataFolderAreSkipped) {
  base::FilePath chrome = Browser(kChrome);
  import_test::WriteLocalState(chrome, {{"..", "Up"},
                                        {"a/b", "Nested"},
                                        {"/etc", "Absolute"},
                                        {".", "Here"},
                                        {"Default", "Person 1"}});
  // Data where each bad id would lead, so that only the check keeps them out.
  AddBookmarks(chrome.DirName());
  AddBookmarks(chrome.Append("a").Append("b"));
  // Default is a usable id, so the fallback to the user-data folder stays off and these bookmarks
  // must not produce a second profile.
  AddBookmarks(chrome);
  AddBookmarks(chrome.Append("Default"));
  base::test::ScopedLogCapture log;
  std::vector<importer::SourceProfile> profiles = Detect();
  ASSERT_EQ(profiles.size(), 1u);
  EXPECT_EQ(profiles[0].importer_name, u"Google Chrome Person 1");
  // The quotes are part of the expected text: a bare dot would match almost any message.
  for (const char* id : {"\"..\"", "\"a/b\"", "\"/etc\"", "\".\""}) {
    EXPECT_TRUE(log.Contains(id)) << id;
  }
}

// Covers both uses of the limit: "Local State" during detection, then "Preferences" through
// ReadExtensionSettingsDict(). The limit itself is still allowed: 67108864 bytes pass the size
// check, the 67108865 used here do not.
TEST_F(ChromiumFamilyProfilesTest, OversizedFilesCountAsUnreadable) {
  base::FilePath chrome = Browser(kChrome);
  base::FilePath local_state = chrome.Append("Local State");
  ASSERT_TRUE(base::WriteFile(local_state, "{}"));
  // Sparse: the size is what counts, and it is never read.
  ASSERT_EQ(truncate(local_state.value().c_str(), kMaxImportFileSize + 1), 0);
  // Were "Local State" treated as absent, these bookmarks would yield one Default profile, so the
  // empty result shows that the file was rejected.
  AddBookmarks(chrome);
  base::test::ScopedLogCapture log;
  EXPECT_TRUE(Detect().empty());
  // The padded file could also fail later, as a parse error; the wording shows that the size check
  // stopped it.
  EXPECT_TRUE(log.Contains("larger than"));

  base::FilePath preferences = chrome.Append("Preferences");
  import_test::WritePreferences(preferences, base::Value::Dict());
  ASSERT_EQ(truncate(preferences.value().c_str(), kMaxImportFileSize + 1), 0);
  EXPECT_EQ(ReadExtensionSettingsDict(preferences), std::nullopt);
}

// The plain row is the accepted combination: not installed by default, state 1, from the store,
// ordinary manifest. Each other row changes one thing, so a failing name points at one condition.
// An absent value counts against the extension just as a wrong one does.
TEST_F(ChromiumFamilyProfilesTest, ImportableExtensions) {
  using extensions_test = ExtensionSettings;
  // Both app manifests have an "app" key and differ in what lies under it. The rows clone them
  // because a base::Value::Dict cannot be copied.
  base::Value::Dict hosted_app = import_test::ExtensionManifest().Set(
      "app", base::Value::Dict().Set(
                 "launch", base::Value::Dict().Set("web_url", "https://a.test/")));
  base::Value::Dict platform_app = import_test::ExtensionManifest().Set(
      "app", base::Value::Dict().Set("background", base::Value::Dict()));
  const struct {
    const char* name;
    extensions_test settings;
    bool kept;
  } kCases[] = {
      {"plain", {false, 1, true, import_test::ExtensionManifest()}, true},
      {"default absent",
       {std::nullopt, 1, true, import_test::ExtensionManifest()}, false},
      {"installed by default", {true, 1, true, import_test::ExtensionManifest()},
       false},
      {"disabled", {false, 0, true, import_test::ExtensionManifest()}, false},
      {"state absent",
       {false, std::nullopt, true, import_test::ExtensionManifest()}, false},
      {"not from store", {false, 1, false, import_test::ExtensionManifest()},
       false},
      {"store absent",
       {false, 1, std::nullopt, import_test::ExtensionManifest()}, false},
      {"theme",
       {false, 1, true,
        import_test::ExtensionManifest().Set("theme", base::Value::Dict())},
       false},
      {"hosted app", {false, 1, true, hosted_app.Clone()}, false},
      {"platform app", {false, 1, true, platform_app.Clone()}, false},
      {"shared module",
       {false, 1, true,
        import_test::ExtensionManifest().Set("export", base::Value::Dict())},
       false},
      {"manifest not an object", {false, 1, true, std::nullopt}, false},
  };
  base::FilePath profile = Browser(kChrome).Append("Default");
  for (const auto& c : kCases) {
    base::Value::Dict settings;
    // The row is const, so its manifest is cloned; a row without one passes nullopt on.
    settings.Set("abcdefghijklmnopabcdefghijklmnop",
                 import_test::MakeExtensionSettings(
                     {c.settings.was_installed_by_default, c.settings.state,
                      c.settings.from_webstore,
                      c.settings.manifest ? std::optional(c.settings.manifest->Clone())
                                          : std::nullopt}));
    import_test::WritePreferences(profile.Append("Preferences"),
                                  std::move(settings));
    std::optional<std::vector<std::string>> ids =
        ReadImportableExtensionIds(profile);
    // An empty list means that settings were read and nothing qualified, nullopt that there were
    // no usable settings. Rejected rows must give the empty list.
    ASSERT_TRUE(ids) << c.name;
    EXPECT_EQ(ids->size(), c.kept ? 1u : 0u) << c.name;
    // A settings dictionary, even one with nothing importable, offers
    // extensions.
    uint16_t mask = 0;
    // The profile has neither bookmarks nor history, so EXTENSIONS is the one bit to expect.
    EXPECT_TRUE(GetImportableItems(profile, &mask)) << c.name;
    EXPECT_EQ(mask, importer::EXTENSIONS) << c.name;
  }
}

// Where both files have an id, the entry in "Preferences" decides: aaaa is dropped and bbbb kept.
// With the precedence reversed the result would be aaaa, cccc, eeee. The short ids also show that
// reading applies no format check; CopyExtensionSettings() does that before it builds a path.
TEST_F(ChromiumFamilyProfilesTest, PreferencesWinOverSecurePreferences) {
  base::FilePath profile = Browser(kChrome).Append("Default");
  auto plain = [] {
    return import_test::MakeExtensionSettings(
        {false, 1, true, import_test::ExtensionManifest()});
  };
  auto disabled = [] {
    return import_test::MakeExtensionSettings(
        {false, 0, true, import_test::ExtensionManifest()});
  };
  base::Value::Dict secure;
  secure.Set("aaaa", plain());     // disabled in "Preferences"
  secure.Set("bbbb", disabled());  // enabled in "Preferences"
  secure.Set("cccc", plain());     // only here
  secure.Set("dddd", 7);           // not an object: skipped
  base::Value::Dict preferences;
  preferences.Set("aaaa", disabled());
  preferences.Set("bbbb", plain());
  preferences.Set("eeee", plain());  // only here
  import_test::WritePreferences(profile.Append("Secure Preferences"),
                                std::move(secure));
  import_test::WritePreferences(profile.Append("Preferences"),
                                std::move(preferences));
  EXPECT_EQ(ReadImportableExtensionIds(profile),
            (std::vector<std::string>{"bbbb", "cccc", "eeee"}));
}

// Broken JSON warns, while well-formed JSON that merely lacks a settings dictionary stays silent.
// Both give nullopt, in contrast to the empty list in ImportableExtensions.
TEST_F(ChromiumFamilyProfilesTest, PreferencesWithoutUsableSettings) {
  base::FilePath profile = Browser(kChrome).Append("Default");
  // WriteFile() does not create parent folders.
  ASSERT_TRUE(base::CreateDirectory(profile));
  const struct {
    const char* name;
    const char* text;
    bool expect_warning;
  } kCases[] = {
      {"unparsable", "{\"extensions\": {", true},
      {"not an object", "\"text\"", true},
      {"no extensions", R"({"browser": {}})", false},
      {"settings not a dictionary", R"({"extensions": {"settings": []}})",
       false},
  };
  for (const auto& c : kCases) {
    ASSERT_TRUE(base::WriteFile(profile.Append("Preferences"), c.text));
    base::test::ScopedLogCapture log;
    EXPECT_EQ(ReadImportableExtensionIds(profile), std::nullopt) << c.name;
    uint16_t mask = 0;
    EXPECT_FALSE(GetImportableItems(profile, &mask)) << c.name;
    EXPECT_EQ(log.Contains("Preferences"), c.expect_warning) << c.name;
  }
}

// The remaining fields keep their defaults, since WorkerOrder compares these entries by name.
importer::SourceProfile PlatformProfile(std::u16string name,
                                        importer::ImporterType type) {
  importer::SourceProfile profile;
  profile.importer_name = std::move(name);
  profile.importer_type = type;
  return profile;
}

// Firefox and Safari lead, and the default browser decides which of them is first. The
// Chromium-based profiles follow in table order, Chrome before Opera. An interactive call appends
// an entry for a bookmarks file, so the first two cases expect five entries and the last one four.
TEST_F(ChromiumFamilyProfilesTest, WorkerOrder) {
  AddHistory(Browser(kChrome));
  AddHistory(Browser(kOpera));
  // Fixed lists keep the result independent of the browsers installed on the test machine.
  importer::SetPlatformProfilesForTesting(
      {PlatformProfile(u"Firefox", importer::TYPE_FIREFOX)},
      {PlatformProfile(u"Safari", importer::TYPE_SAFARI)});
  const struct {
    bool firefox_default;
    bool interactive;
    std::vector<std::u16string> expected;
  } kCases[] = {
      {true,
       true,
       {u"Firefox", u"Safari", u"Google Chrome Default", u"Opera Default",
        u""}},
      {false,
       true,
       {u"Safari", u"Firefox", u"Google Chrome Default", u"Opera Default",
        u""}},
      {false,
       false,
       {u"Safari", u"Firefox", u"Google Chrome Default", u"Opera Default"}},
  };
  for (const auto& c : kCases) {
    shell_integration::SetFirefoxDefaultBrowserForTesting(c.firefox_default);
    std::vector<importer::SourceProfile> profiles =
        DetectSourceProfilesWorker("en-US", c.interactive);
    std::vector<std::u16string> names;
    for (const auto& p : profiles) {
      names.push_back(p.importer_name);
    }
    EXPECT_EQ(names, c.expected)
        << c.firefox_default << " " << c.interactive;
    if (c.interactive) {
      EXPECT_EQ(profiles.back().importer_type, importer::TYPE_BOOKMARKS_FILE);
      EXPECT_EQ(profiles.back().services_supported, importer::FAVORITES);
    }
  }
  // These settings live outside the fixture and outlast it, so they are put back by hand for tests
  // that run later in the process.
  shell_integration::SetFirefoxDefaultBrowserForTesting(false);
  importer::SetPlatformProfilesForTesting({}, {});
}

}  // namespace
