/*
 * Constructs a HistoryUI with the strings hook installed, then looks up the "history" source
 * registered for the profile and reads the strings back from it. The hook is set through a static
 * call, so it has to be in place before the controller is built, and it is cleared right
 * afterwards so that it does not reach other tests in the process.
 */
#include "browser/ui/webui/history/pelva_history_strings.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/test/task_environment.h"
#include "chrome/browser/ui/webui/history/history_ui.h"
#include "chrome/test/base/testing_browser_process.h"
#include "chrome/test/base/testing_profile.h"
#include "content/public/browser/url_data_manager.h"
#include "content/public/browser/web_contents.h"
#include "content/public/browser/web_ui.h"
#include "content/public/browser/web_ui_data_source.h"
#include "ui/base/test/scoped_test_strings.h"

namespace {

TEST(PelvaHistoryStringsTest, TheHistoryPageGetsTheToolbarsFourStrings) {
  base::test::TaskEnvironment task_environment;
  TestingBrowserProcess browser_process;
  TestingProfile profile;
  // Known texts for the four ids, so the expectations do not hang on shipped resources.
  ui::ScopedTestStrings texts({{IDS_PVL_TOOLBAR_SETTINGS_TITLE, "Settings"},
                               {IDS_PVL_TOOLBAR_BOOKMARKS_TITLE, "Bookmarks"},
                               {IDS_PVL_TOOLBAR_DOWNLOADS_TITLE, "Downloads"},
                               {IDS_PVL_TOOLBAR_HISTORY_TITLE, "History"}});
  HistoryUI::SetDataSourceHook(&pelva::AddHistoryPageStrings);
  auto contents = content::WebContents::Create(
      content::WebContents::CreateParams(&profile));
  content::WebUI web_ui(contents.get());
  web_ui.SetController(std::make_unique<HistoryUI>(&web_ui));
  HistoryUI::SetDataSourceHook(nullptr);

  auto* source = static_cast<content::WebUIDataSource*>(
      content::URLDataManager::GetDataSourceByName(&profile, "history"));
  ASSERT_TRUE(source);
  static const struct {
    const char* name;
    const char* text;
  } kExpected[] = {
      {"pvlToolbarSettingsTitle", "Settings"},
      {"pvlToolbarBookmarksTitle", "Bookmarks"},
      {"pvlToolbarDownloadsTitle", "Downloads"},
      {"pvlToolbarHistoryTitle", "History"},
  };
  // A fifth key fails here too, and a matching size keeps the indexing below in range.
  ASSERT_EQ(source->load_time_keys().size(), std::size(kExpected));
  for (size_t i = 0; i < std::size(kExpected); ++i) {
    // Keys are compared by position, so reordering the hook's table fails the test.
    EXPECT_EQ(source->load_time_keys()[i], kExpected[i].name);
    const std::string* text =
        source->GetLoadTimeData().FindString(kExpected[i].name);
    // FindString gives null for a missing key, so this has to stop before the dereference.
    ASSERT_TRUE(text) << kExpected[i].name;
    EXPECT_EQ(*text, kExpected[i].text);
  }
}

}  // namespace
