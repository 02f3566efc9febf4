#include "browser/ui/toolbar/pelva_location_bar_model_delegate.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "base/strings/utf_string_conversions.h"
#include "base/test/scoped_feature_list.h"
#include "browser/ui/tabs/features.h"
#include "browser/ui/tabs/shared_contents_data.h"
#include "browser/ui/test/browser_window_test_base.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "components/constants/pref_names.h"
#include "components/prefs/pref_service.h"
#include "content/public/browser/navigation_entry.h"
#include "content/public/browser/web_contents.h"
#include "content/public/test/web_contents_tester.h"
#include "url/gurl.h"

namespace {

class PelvaLocationBarModelDelegateTest : public BrowserWindowTestBase {
 protected:
  // A window whose active tab is a placeholder for `url`, pinned in another
  // window that keeps the page.
  content::WebContents* ShowPlaceholderFor(const std::string& url) {
    profile_->GetPrefs()->SetBoolean(kSharedPinnedTab, true);
    viewer_ = AddWindow();
    AddTab(viewer_, "https://own.example/");
    Browser* owner = AddWindow();
    AddTab(owner, "https://own.example/");
    Activate(owner);
    AddTab(owner, url, /*pinned=*/true);
    // Shown in a window that is not the active one, the placeholder stays.
    viewer_->tab_strip_model()->ActivateTabAt(0);
    task_environment_.RunUntilIdle();
    content::WebContents* placeholder =
        viewer_->tab_strip_model()->GetActiveWebContents();
    EXPECT_TRUE(DummyContentsData::FromWebContents(placeholder));
    return placeholder;
  }
  GURL Shown() const {
    GURL url("https://unset.example/");
    EXPECT_TRUE(Delegate()->GetURL(&url));
    return url;
  }
  PelvaLocationBarModelDelegate* Delegate() const {
    return static_cast<PelvaLocationBarModelDelegate*>(
        viewer_->location_bar_model_delegate());
  }

  Browser* viewer_ = nullptr;
};

TEST_F(PelvaLocationBarModelDelegateTest, InternalPagesShowTheSystemScheme) {
  struct {
    const char* url;
    const char16_t* expected;
  } const kCases[] = {
      {"chrome://settings/", u"tessal://settings/"},
      // Only the first occurrence, and only for the scheme itself.
      {"chrome://history/?q=chrome://x", u"tessal://history/?q=chrome://x"},
      {"https://a.test/?u=chrome://x", u"https://a.test/?u=chrome://x"},
      {"tessal://settings/", u"tessal://settings/"},
  };
  viewer_ = AddWindow();
  for (const auto& c : kCases) {
    const GURL url(c.url);
    EXPECT_EQ(c.expected, Delegate()->FormattedStringWithEquivalentMeaning(
                              url, base::UTF8ToUTF16(url.spec())))
        << c.url;
  }
}

TEST_F(PelvaLocationBarModelDelegateTest, PlaceholderShowsTheSharedPage) {
  struct {
    const char* pinned;
    const char* shown;
  } const kCases[] = {
      {"https://p.example/", "https://p.example/"},
      {"chrome://newtab/", ""},
  };
  for (const auto& c : kCases) {
    ShowPlaceholderFor(c.pinned);
    EXPECT_EQ(GURL(c.shown), Shown()) << c.pinned;
    TearDown();
    SetUp();
  }
}

TEST_F(PelvaLocationBarModelDelegateTest, PreferenceOffGivesThePlatforms) {
  // Off, the service makes no placeholders; one put in by hand shows as the
  // platform shows it.
  profile_->GetPrefs()->SetBoolean(kSharedPinnedTab, false);
  viewer_ = AddWindow();
  content::WebContents* shared = AddTab(viewer_, "https://p.example/");
  MarkShared(shared);
  std::unique_ptr<content::WebContents> placeholder =
      CreateDummyWebContents(shared);
  const GURL platform("chrome://newtab/");
  placeholder->GetController().GetVisibleEntry()->SetVirtualURL(platform);
  viewer_->tab_strip_model()->InsertWebContentsAt(-1, std::move(placeholder),
                                                  AddTabTypes::ADD_ACTIVE);
  EXPECT_EQ(platform, Shown());
}

TEST_F(PelvaLocationBarModelDelegateTest, FeatureOffOrACommitGivesThePlatforms) {
  content::WebContents* placeholder = ShowPlaceholderFor("chrome://newtab/");
  const GURL platform("chrome://newtab/");
  ASSERT_EQ(platform, placeholder->GetVisibleURL());
  {
    base::test::ScopedFeatureList off;
    off.InitAndDisableFeature(tabs::features::kPelvaSharedPinnedTabs);
    EXPECT_EQ(platform, Shown());
  }
  EXPECT_EQ(GURL(), Shown());

  // Once something commits in it, the placeholder is a tab of its own,
  // even at the address it stood for.
  content::WebContentsTester::For(placeholder)->NavigateAndCommit(platform);
  EXPECT_EQ(platform, Shown());
}

}  // namespace
