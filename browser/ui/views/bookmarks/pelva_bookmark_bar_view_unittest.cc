/*
 * Tests the bookmark bar's empty-state view and its other-bookmarks button, and the empty-state
 * view on its own. The fixture builds a bar whose side items have fixed sizes, so the room between
 * them follows from the bar's width alone. Tests change the model or the preference, run a layout
 * where one is needed, and then look at the bar's children. The last three tests build a
 * BookmarkBarInstructionsView directly and check its widths, its link and its colours without the
 * bar.
 */
#include "browser/ui/views/bookmarks/pelva_bookmark_bar_view.h"

#include <gtest/gtest.h>

#include <memory>

#include "base/functional/bind.h"
#include "base/test/metrics/user_action_tester.h"
#include "browser/ui/test/browser_window_test_base.h"
#include "browser/ui/views/bookmarks/bookmark_bar_instructions_view.h"
#include "chrome/browser/bookmarks/bookmark_model_factory.h"
#include "components/bookmarks/browser/bookmark_model.h"
#include "components/constants/pref_names.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/chrome_pages.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/browser/ui/views/bookmarks/saved_tab_groups/saved_tab_group_bar.h"
#include "chrome/common/webui_url_constants.h"
#include "components/prefs/pref_service.h"
#include "content/public/browser/web_contents.h"
#include "ui/base/test/scoped_test_strings.h"
#include "ui/color/color_provider.h"
#include "ui/views/controls/label.h"
#include "ui/views/controls/link.h"

namespace {

// The bar's height in these tests. The empty-state view is expected to fill it, whatever height
// its children would like.
constexpr int kHeight = 28;
// The apps shortcut and the saved tab groups bar with its separator.
constexpr int kLeftItemsWidth = 20 + 50 + 2;
// The other-bookmarks button and its separator.
constexpr int kRightItemsWidth = 60 + 2;

// Owns one bar at a time. The bar needs its browser and profile alive, so it is made after the
// base fixture's SetUp() and dropped before its TearDown().
class PelvaBookmarkBarViewTest : public BrowserWindowTestBase {
 protected:
  void SetUp() override {
    BrowserWindowTestBase::SetUp();
    browser_ = AddWindow();
    // Something for the other-bookmarks button to open, so it shows.
    bookmarks::BookmarkModel* model =
        BookmarkModelFactory::GetForBrowserContext(profile_.get());
    model->AddURL(model->other_node(), 0, u"O", GURL("https://o.example/"));
    // Comes after the bookmark is added, so the bar's first visibility pass already finds
    // something in the other-bookmarks folder.
    MakeBar();
  }

  void TearDown() override {
    // The bar goes first because the base fixture then takes down what the bar points to.
    bar_.reset();
    BrowserWindowTestBase::TearDown();
  }

  // Pins the size of each item that the width constants count, so the expected positions don't
  // depend on fonts or icons: 72 on the left, 62 on the right. The managed and overflow buttons
  // are hidden because the constants leave no room for them. Tests that need a bar built under
  // other conditions reset `bar_` and call this again.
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
    // Called outright so that a layout runs even when the bounds are the same as before.
    bar_->Layout();
  }

  // Counts direct children by id, which would reveal a second view that a lookup returning one
  // match would not.
  int CountInstructions() const {
    int count = 0;
    for (const auto& child : bar_->children()) {
      count += child->GetID() == kBookmarkBarInstructionsViewId;
    }
    return count;
  }

  // Null until a layout has made the view, so tests assert on it before use.
  views::View* Instructions() const {
    return bar_->GetViewByID(kBookmarkBarInstructionsViewId);
  }

  Browser* browser_ = nullptr;
  std::unique_ptr<PelvaBookmarkBarView> bar_;
  // The hint and its link, so the empty-state view has a width of its own.
  ui::ScopedTestStrings strings_{
      {{IDS_PELVA_BOOKMARK_BAR_NO_ITEMS, "Your bookmarks go here."},
       {IDS_PELVA_BOOKMARK_BAR_IMPORT_LINK, "Import bookmarks"}}};
};

TEST_F(PelvaBookmarkBarViewTest, EmptyBarShowsTheViewUntilABookmarkIsAdded) {
  // 800 less 72 and 62 leaves 666 for the view, enough for its full preferred width.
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
  // The view's visibility is decided during layout, so each change to the model is followed by
  // one.
  bar_->Layout();
  EXPECT_FALSE(instructions->GetVisible());

  model->Remove(first);
  bar_->Layout();
  EXPECT_TRUE(instructions->GetVisible());
  // The same pointer and a count of one show that the view was hidden and shown again, not made
  // anew.
  EXPECT_EQ(Instructions(), instructions);
  EXPECT_EQ(CountInstructions(), 1);
}

TEST_F(PelvaBookmarkBarViewTest, ViewTakesAtMostTheWidthLeft) {
  // A separate view with the same texts gives the uncut width to compare with.
  const int preferred =
      BookmarkBarInstructionsView(browser_).GetPreferredSize().width();
  // The first case has 10 to spare after the padding of 6, so the view gets all it wants. The
  // second cuts it to 94. In the third the padding alone is more than the 4 left, so the width is
  // 0 and not -2.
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
  // A width of 72 + 62 = 134 is used up by the side items. The empty-state step would have hidden
  // the view, as the folder now has a bookmark; that it stays visible with its old bounds shows
  // that the step doesn't run when no width is left.
  LayOut(kLeftItemsWidth + kRightItemsWidth);
  EXPECT_TRUE(Instructions()->GetVisible());
  EXPECT_EQ(Instructions()->bounds(), bounds);
}

TEST_F(PelvaBookmarkBarViewTest, NothingShowsBeforeTheBookmarksLoad) {
  // Dropped before the factory is installed, since that replaces the model the bar was using.
  bar_.reset();
  auto* model = static_cast<bookmarks::BookmarkModel*>(
      BookmarkModelFactory::GetInstance()->SetTestingFactoryAndUse(
          profile_.get(),
          base::BindRepeating([](content::BrowserContext* context)
                                  -> std::unique_ptr<KeyedService> {
            // A bare model stays unloaded until Load() is called, which lets the test lay the bar
            // out in that state first.
            return std::make_unique<bookmarks::BookmarkModel>();
          })));
  MakeBar();
  ASSERT_EQ(bar_->bookmark_model(), model);
  ASSERT_FALSE(model->loaded());
  LayOut(800);
  // The folder has no children yet either, so it is the loaded() check that holds the view back.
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
  // Also checks on each call that the separator is shown or hidden together with the button.
  auto shown = [this] {
    EXPECT_EQ(bar_->bookmarks_separator()->GetVisible(),
              bar_->other_bookmarks_button()->GetVisible());
    return bar_->other_bookmarks_button()->GetVisible();
  };
  bookmarks::BookmarkModel* model = bar_->bookmark_model();
  EXPECT_TRUE(shown()) << "shown by default";

  // No layout is asked for here: the preference's callback alone has to hide the button.
  profile_->GetPrefs()->SetBoolean(kShowAllBookmarksButton, false);
  EXPECT_FALSE(shown()) << "hidden at once";
  bar_.reset();
  // Built with the preference already off, so this covers the pass made in the constructor and not
  // the callback.
  MakeBar();
  EXPECT_FALSE(shown()) << "hidden from the start";
  model->AddURL(model->other_node(), 0, u"P", GURL("https://p.example/"));
  LayOut(800);
  EXPECT_FALSE(shown()) << "hidden after bookmarks change";

  profile_->GetPrefs()->SetBoolean(kShowAllBookmarksButton, true);
  EXPECT_TRUE(shown()) << "shown again at once";

  // Turned off before the folder is emptied, then on again, to show that the preference only
  // permits the button. With nothing in the folder the base rule still hides it.
  profile_->GetPrefs()->SetBoolean(kShowAllBookmarksButton, false);
  while (!model->other_node()->children().empty()) {
    model->Remove(model->other_node()->children().front().get());
  }
  profile_->GetPrefs()->SetBoolean(kShowAllBookmarksButton, true);
  EXPECT_FALSE(shown()) << "nothing to open";
}

// The hint and its link, one space apart, each cut to the width left.
TEST_F(PelvaBookmarkBarViewTest, InstructionsShareTheirWidthInOrder) {
  BookmarkBarInstructionsView view(browser_);
  ASSERT_EQ(view.children().size(), 2u);
  // Fixed sizes make the sums plain: 120 + 60 and one space across, and the taller child's 16 in
  // height.
  view.instructions()->SetPreferredSize(gfx::Size(120, 16));
  view.import_link()->SetPreferredSize(gfx::Size(60, 16));
  const int space = BookmarkBarInstructionsView::GetSpaceWidth();
  EXPECT_GT(space, 0);
  EXPECT_EQ(view.GetPreferredSize(), gfx::Size(180 + space, 16));

  // At 150 the label takes 120 and the link gets what remains after the space. At 100 the label is
  // cut and the link starts past the edge with no width. At 0 the link's x is still one space,
  // because the gap is added even after a child of zero width.
  const struct {
    int width;
    int label_width;
    int link_x;
    int link_width;
  } kCases[] = {
      {400, 120, 120 + space, 60},
      {150, 120, 120 + space, 30 - space},
      {100, 100, 100 + space, 0},
      {0, 0, space, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.width);
    view.SetBoundsRect(gfx::Rect(0, 0, c.width, kHeight));
    EXPECT_EQ(view.instructions()->bounds(),
              gfx::Rect(0, 0, c.label_width, kHeight));
    EXPECT_EQ(view.import_link()->bounds(),
              gfx::Rect(c.link_x, 0, c.link_width, kHeight));
  }
}

TEST_F(PelvaBookmarkBarViewTest, InstructionsLinkOpensImportAndHasNoMenu) {
  BookmarkBarInstructionsView view(browser_);
  EXPECT_EQ(view.instructions()->GetTextContext(),
            views::style::CONTEXT_LABEL);
  EXPECT_EQ(view.import_link()->GetTextStyle(), views::style::STYLE_LINK);
  EXPECT_EQ(view.import_link()->GetFocusBehavior(),
            views::View::FocusBehavior::NEVER);
  EXPECT_EQ(view.import_link()->context_menu_controller(), &view);
  EXPECT_FALSE(view.instructions()->GetAutoColorReadabilityEnabled());
  // Ends in the view's empty handler; the call only has to return.
  view.import_link()->ShowContextMenu(gfx::Point(),
                                      ui::mojom::MenuSourceType::kMouse);

  // Made before the click, because it counts only the actions recorded while it exists.
  base::UserActionTester actions;
  view.import_link()->OnClickForTesting(ui::Event());
  EXPECT_EQ(actions.GetActionCount("Import_ShowDlg"), 1);
  content::WebContents* tab =
      browser_->tab_strip_model()->GetActiveWebContents();
  ASSERT_TRUE(tab);
  EXPECT_EQ(tab->GetVisibleURL(),
            chrome::GetSettingsUrl(chrome::kImportDataSubPage));
}

TEST_F(PelvaBookmarkBarViewTest, InstructionsTakeTheThemesColours) {
  BookmarkBarInstructionsView view(browser_);
  view.PropagateThemeChanged();
  // There is no colour provider yet, so the label takes the placeholder and the link is left with
  // no colour set.
  EXPECT_EQ(view.instructions()->GetEnabledColor(), ui::kPlaceholderColor);
  EXPECT_EQ(view.import_link()->GetEnabledColor(), std::nullopt);

  ui::ColorProvider provider;
  ui::ColorMixer& mixer = provider.AddMixer();
  mixer.Set(kColorBookmarkBarInstructionsText, SK_ColorRED);
  mixer.Set(kColorBookmarkBarInstructionsLink, SK_ColorBLACK);
  view.SetColorProvider(&provider);
  view.PropagateThemeChanged();
  EXPECT_EQ(view.instructions()->GetEnabledColor(), SK_ColorRED);
  EXPECT_EQ(view.import_link()->GetEnabledColor(), SK_ColorBLACK);
  // `provider` is declared after `view` and so is destroyed first; clearing the pointer keeps the
  // view from holding a dangling one.
  view.SetColorProvider(nullptr);
}

}  // namespace
