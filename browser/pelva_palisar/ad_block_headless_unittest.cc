// Runs the real browser (build/Tessal.app) headless on a user-data directory
// that already holds installed update components: the list catalog, one of
// its lists and the resources. The run builds the filter-list service on
// first use; what the components bring shows in its log and on disk.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/files/file_path.h"
#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "browser/test/headless_browser_run.h"

namespace {

// The one list is enabled by default, so the run needs no settings change for the service to load
// it.
constexpr char kCatalog[] =
    R"([{"uuid": "67F880F5-7602-4042-8A3D-01481FD7437A",
         "title": "Default list", "default_enabled": true,
         "list_text_component": {
           "component_id": "iodkpdagapdfkphljnddpjlldadblomo",
           "base64_public_key": "dGVzc2FsIGxpc3Qga2V5"}}])";

// These are searched for as substrings of the browser's log. They must follow the wording the
// service logs: if that changed, the checks that a text is absent would pass without proving
// anything.
constexpr char kNotFound[] = "GetDATFileData: the dat file is not found.";
constexpr char kListFailed[] = "AdBlockEngine::OnFilterSetLoaded failed";
constexpr char kResourcesFailed[] = "AdBlockEngine::UseResources failed";

// One browser run: what is installed beforehand, then what the log and the disk must show
// afterwards.
struct Case {
  const char* name;
  bool catalog;
  // The newer list version's list.txt; none: the version has no list.txt.
  std::optional<std::string> list;
  // Written as it stands to resources.json, so it may be broken JSON on purpose.
  const char* resources;
  // Each of these must occur in the log, and each of not_logged must not; a text in neither is
  // left unchecked, as kResourcesFailed is in the second case.
  std::vector<const char*> logged;
  std::vector<const char*> not_logged;
  // The catalog names the list, so the list registers and its older
  // version goes.
  bool older_list_deleted;
};

// The first row is the good case, and the next three each spoil one input of it. The bytes 0xFF
// 0xFE can't occur in UTF-8, which makes the third list unreadable as text. In the last row the
// list has no list.txt either, yet kNotFound must stay out of the log, because without a catalog
// nothing asks for the list.
const Case kCases[] = {
    {"installed files are used", true, "||listed.example^\n", "[]", {},
     {kNotFound, kListFailed, kResourcesFailed}, true},
    {"a version without list.txt", true, std::nullopt, "[]", {kNotFound},
     {kListFailed}, true},
    {"a list that is not UTF-8", true, "\xff\xfe||listed.example^\n", "[]",
     {kListFailed}, {kNotFound}, true},
    {"unreadable resources", true, "||listed.example^\n", "{not json",
     {kResourcesFailed}, {kNotFound, kListFailed}, true},
    {"no catalog installed", false, std::nullopt, "[]", {},
     {kNotFound, kListFailed, kResourcesFailed}, false},
};

class AdBlockHeadlessTest : public testing::Test {
 protected:
  // A skip in SetUp also keeps the test body from running, so a checkout without a built browser
  // reports a skip and not a failure.
  void SetUp() override {
    if (!base::PathExists(base::FilePath(TESSAL_LAUNCHER_PATH))) {
      GTEST_SKIP() << "No browser built at " << TESSAL_LAUNCHER_PATH;
    }
  }
};

TEST_F(AdBlockHeadlessTest, InstalledComponentsReachTheService) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // A fresh directory for each case, so no installed version or browser state carries over to
    // the next.
    base::ScopedTempDir temp_dir;
    ASSERT_TRUE(temp_dir.CreateUniqueTempDir());
    const base::FilePath user_data_dir = temp_dir.GetPath().Append("profile");
    if (c.catalog) {
      ASSERT_TRUE(InstallComponentVersion(user_data_dir,
                                          kListCatalogComponentId, "1.0.0",
                                          {{"list_catalog.json", kCatalog}}));
    }
    // The older version does have a list.txt. In the second case a not-found message therefore
    // shows that the reader went to 2.0.0 and did not fall back to 1.0.0.
    ASSERT_TRUE(InstallComponentVersion(user_data_dir, kTestListComponentId,
                                        "1.0.0",
                                        {{"list.txt", "||older.example^\n"}}));
    // Stays empty when the case has no list, which still installs version 2.0.0, only without a
    // list.txt.
    std::vector<std::pair<std::string, std::string>> list_files;
    if (c.list) {
      list_files.emplace_back("list.txt", *c.list);
    }
    ASSERT_TRUE(InstallComponentVersion(user_data_dir, kTestListComponentId,
                                        "2.0.0", list_files));
    ASSERT_TRUE(InstallComponentVersion(user_data_dir, kResourcesComponentId,
                                        "1.0.0",
                                        {{"resources.json", c.resources}}));

    std::string logged;
    // The log lies beside the profile directory, not in it, and is printed whole when the run
    // fails.
    ASSERT_EQ(0, RunHeadlessBrowser(TESSAL_LAUNCHER_PATH, user_data_dir,
                                    temp_dir.GetPath().Append("log"), &logged))
        << logged;
    for (const char* text : c.logged) {
      EXPECT_NE(std::string::npos, logged.find(text)) << text << "\n"
                                                      << logged;
    }
    for (const char* text : c.not_logged) {
      EXPECT_EQ(std::string::npos, logged.find(text)) << text << "\n"
                                                      << logged;
    }
    if (!c.list && c.catalog) {
      // The reader names the file the newest version lacks.
      EXPECT_NE(std::string::npos,
                logged.find(user_data_dir.Append(kTestListComponentId)
                                .Append("2.0.0")
                                .Append("list.txt")
                                .value()))
          << logged;
    }
    // Without a catalog the list is not registered, so nothing cleans up and 1.0.0 must still be
    // there.
    EXPECT_EQ(!c.older_list_deleted,
              base::PathExists(
                  user_data_dir.Append(kTestListComponentId).Append("1.0.0")));
    EXPECT_TRUE(base::PathExists(
        user_data_dir.Append(kTestListComponentId).Append("2.0.0")));
  }
}

}  // namespace
