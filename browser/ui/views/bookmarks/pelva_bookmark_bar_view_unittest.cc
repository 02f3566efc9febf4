#include "browser/ui/views/bookmarks/pelva_bookmark_bar_view.h"

#include <gtest/gtest.h>

#include <memory>

#include "base/functional/bind.h"
#include "browser/ui/test/browser_window_test_base.h"
#include "browser/ui/views/bookmarks/bookmark_bar_instructions_view.h"
#include "chrome/browser/bookmarks/bookmark_model_factory.h"
#include "components/bookmarks/browser/bookmark_model.h"
#include "components/constants/pref_names.h"
#include "components/prefs/pref_service.h"

namespace {

constexpr int kHeight = 28;
// The apps shortcut and the saved tab groups bar with its separator.
constexpr int kLeftItemsWidth = 20 + 50 + 2;
// The other-bookmarks button and its separator.
constexpr int kRightItemsWidth = 60 + 2;

class PelvaBookmarkBarViewTest : public BrowserWindowTestBase {
 protected:
  void SetUp() override {
    BrowserWindowTestBase::SetUp();
    browser_ = AddWindow();
    // Something for the other-bookmarks button to open, so it shows.
    bookmarks::BookmarkModel* model =
        BookmarkModelFactory::GetForBrowserContext(profile_.get());
    model->AddURL(model->other_node(), 0, u"O", GURL("https://o.example/"));
    MakeBar();
  }

  void TearDown() override {
    bar_.reset();
    BrowserWindowTestBase::TearDown();
  }

  void MakeBar() {
    bar_ = std::make_unique<PelvaBookmarkBarView>(browser_);
    bar_->apps_page_shortcut()->SetPreferredSize(gfx::Size(20, 20));
    bar_->managed_bookmarks_button()->SetVisible(false);
    bar_->saved_tab_groups_bar()->SetPreferredSize(gfx::Size(50, 20));
    bar_->saved_tab_groups_separator()->SetPreferredSize(gfx::Size(2, 20));
    bar_->other_bookmarks_button()->SetPreferredSize(gfx::Size(60, 20));
    bar_->bookmarks_separator()->SetPreferredSize(gfx::Size(2, 20));
    bar_->overflow_button()->SetVisible(false);
  }

  void LayOut(int width) {
    bar_->SetBoundsRect(gfx::Rect(0, 0, width, kHeight));
    bar_->Layout();
  }

  int CountInstructions() const {
    int count = 0;
    for (const auto& child : bar_->children()) {
      count += child->GetID() == kBookmarkBarInstructionsViewId;
    }
    return count;
  }

  views::View* Instructions() const {
    return bar_->GetViewByID(kBookmarkBarInstructionsViewId);
  }

  Browser* browser_ = nullptr;
  std::unique_ptr<PelvaBookmarkBarView> bar_;
};

TEST_F(PelvaBookmarkBarViewTest, EmptyBarShowsTheViewUntilABookmarkIsAdded) {
  LayOut(800);
  views::View* instructions = Instructions();
  ASSERT_TRUE(instructions);
  EXPECT_TRUE(instructions->IsA(BookmarkBarInstructionsView::MetaData()));
  EXPECT_TRUE(instructions->GetVisible());
  EXPECT_EQ(instructions->bounds(),
            gfx::Rect(kLeftItemsWidth + 6, 0,
                      instructions->GetPreferredSize().width(), kHeight));

  bookmarks::BookmarkModel* model = bar_->bookmark_model();
  const bookmarks::BookmarkNode* first = model->AddURL(
      model->bookmark_bar_node(), 0, u"A", GURL("https://a.example/"));
  bar_->Layout();
  EXPECT_FALSE(instructions->GetVisible());

  model->Remove(first);
  bar_->Layout();
  EXPECT_TRUE(instructions->GetVisible());
  EXPECT_EQ(Instructions(), instructions);
  EXPECT_EQ(CountInstructions(), 1);
}

TEST_F(PelvaBookmarkBarViewTest, ViewTakesAtMostTheWidthLeft) {
  const int preferred =
      BookmarkBarInstructionsView(browser_).GetPreferredSize().width();
  const struct {
    int width_left;
    int expected_width;
  } kCases[] = {
      {preferred + 6 + 10, preferred},
      {100, 100 - 6},
      {4, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.width_left);
    LayOut(kLeftItemsWidth + c.width_left + kRightItemsWidth);
    ASSERT_TRUE(Instructions());
    EXPECT_EQ(Instructions()->bounds(),
              gfx::Rect(kLeftItemsWidth + 6, 0, c.expected_width, kHeight));
  }
}

TEST_F(PelvaBookmarkBarViewTest, WithoutWidthLeftTheViewStaysAsItWas) {
  LayOut(800);
  ASSERT_TRUE(Instructions());
  const gfx::Rect bounds = Instructions()->bounds();
  bar_->bookmark_model()->AddURL(bar_->bookmark_model()->bookmark_bar_node(), 0,
                                 u"A", GURL("https://a.example/"));
  LayOut(kLeftItemsWidth + kRightItemsWidth);
  EXPECT_TRUE(Instructions()->GetVisible());
  EXPECT_EQ(Instructions()->bounds(), bounds);
}

TEST_F(PelvaBookmarkBarViewTest, NothingShowsBeforeTheBookmarksLoad) {
  bar_.reset();
  auto* model = static_cast<bookmarks::BookmarkModel*>(
      BookmarkModelFactory::GetInstance()->SetTestingFactoryAndUse(
          profile_.get(),
          base::BindRepeating([](content::BrowserContext* context)
                                  -> std::unique_ptr<KeyedService> {
            return std::make_unique<bookmarks::BookmarkModel>();
          })));
  MakeBar();
  ASSERT_EQ(bar_->bookmark_model(), model);
  ASSERT_FALSE(model->loaded());
  LayOut(800);
  EXPECT_EQ(CountInstructions(), 0);
  model->Load();
  bar_->Layout();
  EXPECT_EQ(CountInstructions(), 1);
}

TEST_F(PelvaBookmarkBarViewTest, BarWithBookmarksMakesNoView) {
  bar_->bookmark_model()->AddURL(bar_->bookmark_model()->bookmark_bar_node(), 0,
                                 u"A", GURL("https://a.example/"));
  LayOut(800);
  EXPECT_EQ(CountInstructions(), 0);
}

TEST_F(PelvaBookmarkBarViewTest, AllBookmarksButtonFollowsThePreference) {
  auto shown = [this] {
    EXPECT_EQ(bar_->bookmarks_separator()->GetVisible(),
              bar_->other_bookmarks_button()->GetVisible());
    return bar_->other_bookmarks_button()->GetVisible();
  };
  bookmarks::BookmarkModel* model = bar_->bookmark_model();
  EXPECT_TRUE(shown()) << "shown by default";

  profile_->GetPrefs()->SetBoolean(kShowAllBookmarksButton, false);
  EXPECT_FALSE(shown()) << "hidden at once";
  bar_.reset();
  MakeBar();
  EXPECT_FALSE(shown()) << "hidden from the start";
  model->AddURL(model->other_node(), 0, u"P", GURL("https://p.example/"));
  LayOut(800);
  EXPECT_FALSE(shown()) << "hidden after bookmarks change";

  profile_->GetPrefs()->SetBoolean(kShowAllBookmarksButton, true);
  EXPECT_TRUE(shown()) << "shown again at once";

  profile_->GetPrefs()->SetBoolean(kShowAllBookmarksButton, false);
  while (!model->other_node()->children().empty()) {
    model->Remove(model->other_node()->children().front().get());
  }
  profile_->GetPrefs()->SetBoolean(kShowAllBookmarksButton, true);
  EXPECT_FALSE(shown()) << "nothing to open";
}

}  // namespace
