/*
 * Stores rows through one HistoryService, destroys it, then opens a second on the same folder and
 * checks that the in-memory lookups return what the first one kept.
 */
#include "components/history/core/browser/history_service.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/files/scoped_temp_dir.h"
#include "base/test/task_environment.h"
#include "url/gurl.h"

namespace history {
namespace {

// The address bar's in-memory answers survive a restart of the browser.
TEST(HistoryServiceTest, InMemoryAnswersComeBackFromTheDatabase) {
  base::test::TaskEnvironment task_environment;
  base::ScopedTempDir dir;
  ASSERT_TRUE(dir.CreateUniqueTempDir());
  {
    HistoryService history;
    history.Init(dir.GetPath());
    history.AddURL(GURL("https://news.example/typed"), /*typed_count=*/1);
    history.AddURL(GURL("https://news.example/visited"), /*typed_count=*/0);
    history.AddShortcut(u"News today", GURL("https://news.example/today"));
    history.AddSearchTerm(u"weather");
    task_environment.RunUntilIdle();
  }
  // The backend is deleted on its own runner, so this drain lets that deletion run before the
  // folder is opened again.
  task_environment.RunUntilIdle();

  HistoryService history;
  history.Init(dir.GetPath());
  // Before the stored rows are read: only what this run added.
  history.AddSearchTerm(u"weekend");
  // Stored rows arrive in a reply posted to this sequence, so none can show up before the next
  // drain.
  EXPECT_TRUE(history.FindShortcuts(u"news").empty());
  task_environment.RunUntilIdle();

  EXPECT_EQ(history.FindTypedURLsInMemory("news.example"),
            std::vector<GURL>{GURL("https://news.example/typed")});
  EXPECT_EQ(history.FindURLsWithTermsInMemory("news"),
            (std::vector<GURL>{GURL("https://news.example/typed"),
                               GURL("https://news.example/visited")}));
  EXPECT_EQ(history.FindShortcuts(u"news"),
            std::vector<GURL>{GURL("https://news.example/today")});
  // The stored term arrives after "weekend" was added but is older, so it has to be placed ahead
  // of it in the oldest-first list to come out second here.
  EXPECT_EQ(history.GetRecentSearchTerms(),
            (std::vector<std::u16string>{u"weekend", u"weather"}));
}

}  // namespace
}  // namespace history
