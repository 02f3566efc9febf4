/*
 * Drives the bookmark bar's context menu through its menu model and checks the toggle for the
 * all-bookmarks button beside the platform's own items. The fixture sets up a window, a bookmark
 * model and a counting delegate; Open() builds a controller on the bookmark bar node, and the
 * tests read or activate items by index. The check mark follows a profile preference and
 * visibility follows the bookmark model, so the tests change those two and ask the same menu
 * again.
 */
#include "browser/ui/bookmark/pelva_bookmark_context_menu_controller.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "browser/ui/pelva_command_ids.h"
#include "browser/ui/pelva_menu_strings.h"
#include "browser/ui/test/browser_window_test_base.h"
#include "chrome/app/chrome_command_ids.h"
#include "chrome/browser/bookmarks/bookmark_model_factory.h"
#include "chrome/browser/ui/views/bookmarks/bookmark_context_menu.h"
#include "components/bookmarks/browser/bookmark_model.h"
#include "components/constants/pref_names.h"
#include "components/prefs/pref_service.h"
#include "ui/base/test/scoped_test_strings.h"

namespace {

// Counts close requests, so a test can tell an item that closes the menu from one that leaves it
// open.
class CountingDelegate : public BookmarkContextMenuControllerDelegate {
 public:
  void CloseMenu() override { ++closed; }
  int closed = 0;
};

class PelvaBookmarkContextMenuControllerTest : public BrowserWindowTestBase {
 protected:
  void SetUp() override {
    BrowserWindowTestBase::SetUp();
    strings_ = std::make_unique<ui::ScopedTestStrings>(
        std::map<uint16_t, std::string>{{IDS_PELVA_SHOW_ALL_BOOKMARKS_BUTTON,
                                         "Show all bookmarks button"}});
    browser_ = AddWindow();
    model_ = BookmarkModelFactory::GetForBrowserContext(profile_.get());
  }

  void TearDown() override {
    strings_.reset();
    BrowserWindowTestBase::TearDown();
  }

  // The controller is handed a pointer to delegate_, a member of the fixture, so a test's local
  // controller is gone before the delegate is.
  std::unique_ptr<PelvaBookmarkContextMenuController> Open() {
    return std::make_unique<PelvaBookmarkContextMenuController>(
        nullptr, &delegate_, browser_, profile_.get(),
        BookmarkLaunchLocation::kAttachedBar,
        std::vector<const bookmarks::BookmarkNode*>{
            model_->bookmark_bar_node()});
  }

  PrefService* prefs() { return profile_->GetPrefs(); }

  std::unique_ptr<ui::ScopedTestStrings> strings_;
  CountingDelegate delegate_;
  Browser* browser_ = nullptr;
  bookmarks::BookmarkModel* model_ = nullptr;
};

TEST_F(PelvaBookmarkContextMenuControllerTest,
       ToggleIsLastCheckedWithTheButtonAndFlipsIt) {
  for (bool shown : {true, false}) {
    SCOPED_TRACE(shown);
    // Set before Open(), and both values are tried, so the check mark has to come from the
    // preference and not from a fixed start value.
    prefs()->SetBoolean(kShowAllBookmarksButton, shown);
    std::unique_ptr<PelvaBookmarkContextMenuController> controller = Open();
    ui::SimpleMenuModel* menu = controller->menu_model();
    const size_t last = menu->GetItemCount() - 1;
    ASSERT_EQ(menu->GetCommandIdAt(last), IDC_TOGGLE_ALL_BOOKMARKS_BUTTON);
    EXPECT_EQ(menu->GetTypeAt(last), ui::SimpleMenuModel::TYPE_CHECK);
    EXPECT_EQ(menu->GetLabelAt(last), u"Show all bookmarks button");
    EXPECT_EQ(menu->IsItemCheckedAt(last), shown);
    EXPECT_TRUE(menu->IsEnabledAt(last));

    // Nothing is under Other bookmarks here, so by the next test's rule the item is hidden; it is
    // enabled and works all the same.
    menu->ActivatedAt(last, 0);
    EXPECT_EQ(prefs()->GetBoolean(kShowAllBookmarksButton), !shown);
    EXPECT_EQ(menu->IsItemCheckedAt(last), !shown);
    EXPECT_EQ(delegate_.closed, 0);
  }
}

TEST_F(PelvaBookmarkContextMenuControllerTest,
       ToggleShowsOnlyWithSomethingInOtherBookmarks) {
  std::unique_ptr<PelvaBookmarkContextMenuController> controller = Open();
  ui::SimpleMenuModel* menu = controller->menu_model();
  // The item is in the menu even while hidden, so its index is found once and stays usable as the
  // model changes.
  const size_t toggle =
      *menu->GetIndexOfCommandId(IDC_TOGGLE_ALL_BOOKMARKS_BUTTON);
  EXPECT_FALSE(menu->IsVisibleAt(toggle));

  // Bookmarks elsewhere do not count.
  model_->AddURL(model_->bookmark_bar_node(), 0, u"Bar",
                 GURL("https://bar.example/"));
  model_->AddURL(model_->mobile_node(), 0, u"Mobile",
                 GURL("https://mobile.example/"));
  EXPECT_FALSE(menu->IsVisibleAt(toggle));

  const bookmarks::BookmarkNode* other = model_->AddURL(
      model_->other_node(), 0, u"Other", GURL("https://other.example/"));
  EXPECT_TRUE(menu->IsVisibleAt(toggle));
  // Taking the last one away hides the item again: visibility depends on what the folder holds
  // now, not on its having been filled once.
  model_->Remove(other);
  EXPECT_FALSE(menu->IsVisibleAt(toggle));
}

TEST_F(PelvaBookmarkContextMenuControllerTest, PlatformItemsStayThePlatforms) {
  // With the preference on, the toggle's state leaking into the manager item would show as a check
  // mark, and a stray flip as false at the end.
  prefs()->SetBoolean(kShowAllBookmarksButton, true);
  std::unique_ptr<PelvaBookmarkContextMenuController> controller = Open();
  ui::SimpleMenuModel* menu = controller->menu_model();
  const size_t manager = *menu->GetIndexOfCommandId(IDC_BOOKMARK_MANAGER);
  EXPECT_TRUE(menu->IsVisibleAt(manager));
  EXPECT_TRUE(menu->IsEnabledAt(manager));
  EXPECT_FALSE(menu->IsItemCheckedAt(manager));
  menu->ActivatedAt(manager, 0);
  EXPECT_EQ(delegate_.closed, 1);
  EXPECT_TRUE(prefs()->GetBoolean(kShowAllBookmarksButton));
}

TEST_F(PelvaBookmarkContextMenuControllerTest,
       ViewsMenuMakesTheSystemsControllerAndIsItsDelegate) {
  BookmarkContextMenu menu(nullptr, browser_, profile_.get(),
                           BookmarkLaunchLocation::kAttachedBar,
                           {model_->bookmark_bar_node()});
  auto* controller =
      dynamic_cast<PelvaBookmarkContextMenuController*>(menu.controller());
  ASSERT_TRUE(controller);
  ui::SimpleMenuModel* items = controller->menu_model();
  EXPECT_EQ(items->GetCommandIdAt(items->GetItemCount() - 1),
            IDC_TOGGLE_ALL_BOOKMARKS_BUTTON);
  EXPECT_FALSE(menu.closed());
  // The command goes straight to the controller, so closed() turning true shows that the delegate
  // call arrives at the views menu.
  controller->ExecuteCommand(IDC_BOOKMARK_MANAGER, 0);
  EXPECT_TRUE(menu.closed());
}

}  // namespace
