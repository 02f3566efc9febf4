/*
 * Drives tabs through navigations and checks both places a visit can land. Browse opens a tab for
 * a given profile, visits the URLs and checks the tab's in-memory list; MostVisited then reads the
 * history service of the regular profile. Both run the pending tasks to the end, so a test
 * compares settled results.
 */
#include "chrome/browser/history/history_tab_helper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/functional/bind.h"
#include "base/test/task_environment.h"
#include "chrome/browser/history/history_service_factory.h"
#include "chrome/test/base/testing_profile.h"
#include "components/history/core/browser/history_service.h"
#include "components/prefs/pref_service.h"
#include "content/public/browser/web_contents.h"
#include "content/public/test/web_contents_tester.h"

namespace {

class HistoryTabHelperTest : public testing::Test {
 protected:
  // The factory first: it declares the profile's history switch.
  HistoryTabHelperTest()
      : factory_(HistoryServiceFactory::GetInstance()),
        profile_(std::make_unique<TestingProfile>()) {}

  void Browse(Profile* profile, const std::vector<std::string>& urls) {
    auto contents =
        content::WebContents::Create(content::WebContents::CreateParams(profile));
    HistoryTabHelper::CreateForWebContents(contents.get());
    for (const std::string& url : urls) {
      content::WebContentsTester::For(contents.get())
          ->NavigateAndCommit(GURL(url));
    }
    // The count holds for off-the-record and switched-off profiles too, because the in-memory list
    // is filled before those checks.
    EXPECT_EQ(urls.size(),
              HistoryTabHelper::FromWebContents(contents.get())->visits().size());
    task_environment_.RunUntilIdle();
  }

  std::vector<std::string> MostVisited() {
    std::vector<std::string> urls;
    HistoryServiceFactory::GetForProfile(profile_.get())->QueryMostVisitedURLs(
        10, base::BindOnce(
                [](std::vector<std::string>* urls,
                   history::MostVisitedURLList pages) {
                  for (const history::MostVisitedURL& page : pages) {
                    urls->push_back(page.url.spec());
                  }
                },
                &urls));
    // The reply writes through a pointer to the local vector, so it has to run before this method
    // returns.
    task_environment_.RunUntilIdle();
    return urls;
  }

  // Declared before the profile, so it is there when the profile is made and is destroyed after
  // it.
  base::test::TaskEnvironment task_environment_;
  HistoryServiceFactory* const factory_;
  std::unique_ptr<TestingProfile> profile_;
};

TEST_F(HistoryTabHelperTest, VisitsReachTheHistoryDatabase) {
  // The tab lists four visits, but the database returns two URLs: a.example with two visits comes
  // before b.example with one, and the chrome: page is absent.
  Browse(profile_.get(), {"https://a.example/", "https://b.example/",
                     "https://a.example/", "chrome://newtab/"});
  EXPECT_EQ(MostVisited(), (std::vector<std::string>{"https://a.example/",
                                                     "https://b.example/"}));
}

TEST_F(HistoryTabHelperTest, NothingStoredWhereHistoryIsNotKept) {
  Browse(profile_->GetPrimaryOTRProfile(/*create_if_needed=*/true),
         {"https://private.example/"});
  // Set only after the off-the-record visit, so that the first case does not depend on the switch.
  profile_->GetPrefs()->SetBoolean(prefs::kSavingBrowserHistoryDisabled, true);
  Browse(profile_.get(), {"https://unsaved.example/"});
  EXPECT_TRUE(MostVisited().empty());
}

}  // namespace
