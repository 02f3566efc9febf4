/*
 * Tests a real BrowserView in a real BrowserFrame. The fixture installs creation steps, so
 * Browser::Create() builds such a window for each browser, and MakeWindow() hands back its view.
 * The tests then press keys through the widget, change the tab strip model or close the window,
 * and check what the view, the strip and the browser list show. Part of closing happens in posted
 * tasks, so tests and teardown run the task environment until idle before relying on it.
 */
#include "chrome/browser/ui/views/frame/browser_view.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "base/test/task_environment.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_commands.h"
#include "chrome/browser/ui/browser_list.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/browser/ui/views/bookmarks/bookmark_bar_view.h"
#include "chrome/browser/ui/views/frame/browser_frame.h"
#include "chrome/browser/ui/views/infobars/infobar_container_view.h"
#include "chrome/browser/ui/views/tabs/tab.h"
#include "chrome/browser/ui/views/tabs/tab_drag_context.h"
#include "chrome/browser/ui/views/tabs/tab_drag_controller.h"
#include "chrome/browser/ui/views/tabs/tab_strip.h"
#include "chrome/browser/ui/views/toolbar/toolbar_view.h"
#include "chrome/test/base/testing_profile.h"
#include "ui/events/event.h"
#include "ui/views/focus/focus_manager.h"

namespace {

constexpr auto kKeyT = static_cast<ui::KeyboardCode>('T');

// Windows made as a browser view in its frame.
class BrowserViewSteps : public Browser::CreationSteps {
 public:
  std::unique_ptr<BrowserWindow> CreateBrowserWindow(
      Browser* browser) override {
    auto view = std::make_unique<BrowserView>(browser);
    // InitFrame() runs after construction because the frame needs a pointer to the finished view.
    view->InitFrame(std::make_unique<BrowserFrame>(view.get()));
    return view;
  }
};

class BrowserViewTest : public testing::Test {
 protected:
  void SetUp() override { Browser::SetCreationSteps(&steps_); }
  // Closes every window a test left open, including one made by a tab drag. The creation steps are
  // reset last, before the fixture's `steps_` they point to is destroyed.
  void TearDown() override {
    // A copy: a window that closes leaves the list.
    const std::vector<Browser*> browsers(BrowserList::GetInstance()->begin(),
                                         BrowserList::GetInstance()->end());
    for (Browser* browser : browsers) {
      browser->tab_strip_model()->CloseAllTabs();
    }
    task_environment_.RunUntilIdle();
    Browser::SetCreationSteps(nullptr);
  }

  BrowserView* MakeWindow(int tabs) {
    Browser* browser = Browser::Create(
        Browser::CreateParams(Browser::TYPE_NORMAL, &profile_, true));
    for (int i = 0; i < tabs; ++i) {
      chrome::AddTabAt(browser, GURL("https://a.example/"), -1, true);
    }
    // The cast holds because BrowserViewSteps makes every window in this fixture a BrowserView.
    return static_cast<BrowserView*>(browser->window());
  }

  // Sends the key through the widget, the way a real press arrives, rather than calling
  // AcceleratorPressed(). The result is whether anything handled it.
  static bool Press(BrowserView* view, const ui::Accelerator& accelerator) {
    ui::KeyEvent key(ui::EventType::kKeyPressed, accelerator.key_code(),
                     accelerator.modifiers());
    view->GetWidget()->OnKeyEvent(&key);
    return key.handled();
  }

  base::test::TaskEnvironment task_environment_;
  TestingProfile profile_;
  BrowserViewSteps steps_;
};

TEST_F(BrowserViewTest, BuildsItsViewsInItsFrame) {
  BrowserView* view = MakeWindow(1);
  ASSERT_TRUE(view->frame());
  EXPECT_EQ(view->GetWidget(), view->frame());
  EXPECT_EQ(view->frame()->GetContentsView(), view);
  EXPECT_EQ(view->GetNativeWindow(), view->frame()->GetNativeWindow());
  ASSERT_TRUE(view->toolbar());
  // Shows that InitViews() ran Init() on the toolbar, which it does after adding it to the view.
  EXPECT_TRUE(view->toolbar()->initialized());
  EXPECT_EQ(view->toolbar()->browser(), view->browser());
  EXPECT_EQ(view->toolbar()->browser_view(), view);
  // The casts give the list one element type, as the four pointers have different classes.
  for (const views::View* child :
       {static_cast<views::View*>(view->toolbar()),
        static_cast<views::View*>(view->tabstrip()),
        static_cast<views::View*>(view->infobar_container()),
        static_cast<views::View*>(view->bookmark_bar())}) {
    ASSERT_TRUE(child);
    EXPECT_EQ(child->parent(), view) << child->GetClassName();
  }
  EXPECT_TRUE(view->CanResize());
  EXPECT_EQ(view->GetClassName(), "BrowserView");
}

// Follows one accelerator both ways through the table, T with Command to 34014 and back, and then
// presses it. The tab count going from 1 to 2 proves that the command ran, not just that the key
// was taken.
TEST_F(BrowserViewTest, PlatformTableKeysRunTheirCommands) {
  BrowserView* view = MakeWindow(1);
  const ui::Accelerator new_tab(kKeyT, ui::EF_COMMAND_DOWN);
  EXPECT_EQ(view->FindCommandIdForAccelerator(new_tab), 34014);
  ui::Accelerator found;
  ASSERT_TRUE(view->GetAccelerator(34014, &found));
  EXPECT_EQ(found, new_tab);
  EXPECT_TRUE(view->GetFocusManager()->IsAcceleratorRegistered(new_tab));

  EXPECT_TRUE(Press(view, new_tab));
  EXPECT_EQ(view->browser()->tab_strip_model()->count(), 2);
  // Not in the table: nobody takes it.
  EXPECT_FALSE(Press(view, ui::Accelerator(kKeyT, ui::EF_CONTROL_DOWN)));
  EXPECT_EQ(view->browser()->tab_strip_model()->count(), 2);
}

TEST_F(BrowserViewTest, ActiveTabPinnedStateCountsNoTabAsUnpinned) {
  BrowserView* view = MakeWindow(0);
  // With no tabs, the active index is kNoTab, and the answer is false without asking the model
  // about a pin.
  EXPECT_FALSE(view->IsActiveTabPinned());
  chrome::AddTabAt(view->browser(), GURL("https://a.example/"), -1, true);
  EXPECT_FALSE(view->IsActiveTabPinned());
  view->browser()->tab_strip_model()->SetTabPinned(0, true);
  EXPECT_TRUE(view->IsActiveTabPinned());
}

TEST_F(BrowserViewTest, CloseClosesTheTabsThenTheWindowGoes) {
  BrowserView* view = MakeWindow(2);
  // A weak pointer, because the browser is destroyed during the test and `view` goes with it.
  base::WeakPtr<Browser> browser = view->browser()->AsWeakPtr();
  view->Close();
  // The tabs go within Close(), while the browser itself lives until the posted tasks run below.
  EXPECT_TRUE(browser->tab_strip_model()->empty());
  task_environment_.RunUntilIdle();
  EXPECT_FALSE(browser);
}

TEST_F(BrowserViewTest, FrameDestroyedFirstLeavesTheViewToItsBrowser) {
  BrowserView* view = MakeWindow(1);
  // Destroying the frame notifies the view's FrameWatcher, which takes the view out of the tree.
  // With no tree there is no widget or focus manager, so the view's destructor skips unregistering
  // its accelerators.
  view->frame()->CloseNow();
  EXPECT_EQ(view->parent(), nullptr);
  EXPECT_EQ(view->GetWidget(), nullptr);
  EXPECT_EQ(view->GetFocusManager(), nullptr);
  // The browser still destroys the view, and its children, once.
}

TEST_F(BrowserViewTest, TheTabStripFollowsItsModelAndTearsOffDrags) {
  BrowserView* view = MakeWindow(3);
  TabStrip* strip = view->tabstrip();
  TabStripModel* model = view->browser()->tab_strip_model();
  ASSERT_EQ(strip->GetTabCount(), 3);
  // Pinning moves the tab from index 2 to index 0, which is why the next check looks at tab 0.
  model->SetTabPinned(2, true);
  EXPECT_TRUE(strip->tab_at(0)->data().pinned) << "pinned tabs come first";

  // A closed tab leaves the model order at once and the view tree after its
  // close animation.
  Tab* closing = strip->tab_at(1);
  // From here the model and strip count 2 tabs while the container still lays out 3 views, the
  // third being the closing tab. It has no model index any more, so code that maps views to tabs
  // must expect that.
  model->CloseWebContentsAt(1, TabCloseTypes::CLOSE_NONE);
  EXPECT_EQ(strip->GetTabCount(), 2);
  EXPECT_FALSE(strip->GetModelIndexOf(closing));
  EXPECT_EQ(strip->tab_container()->layout_list().size(), 3u);
  EXPECT_TRUE(strip->IsAnimating());
  strip->tab_container()->CompleteAnimationAndLayout();
  EXPECT_EQ(strip->tab_container()->layout_list().size(), 2u);

  // A drag of the active tab past the strip takes it to a new window.
  ui::ListSelectionModel selection;
  selection.SetSelectedIndex(static_cast<size_t>(model->active_index()));
  strip->MaybeStartDrag(
      strip->tab_at(model->active_index()),
      ui::MouseEvent(ui::EventType::kMousePressed, gfx::Point(), 0), selection);
  TabDragController* drag = strip->drag_context()->drag_controller();
  ASSERT_TRUE(drag);
  // Exactly at the magnetism distance the tab stays; one more unit below tears it off. Of the 2
  // tabs left, 1 moves to the new window and 1 stays, giving two browsers in the list.
  drag->Drag(gfx::Point(5, TabDragController::kVerticalDetachMagnetism));
  EXPECT_FALSE(drag->torn_off_browser()) << "still within reach of the strip";
  drag->Drag(gfx::Point(5, TabDragController::kVerticalDetachMagnetism + 1));
  ASSERT_TRUE(drag->torn_off_browser());
  EXPECT_EQ(drag->torn_off_browser()->tab_strip_model()->count(), 1);
  EXPECT_EQ(model->count(), 1);
  EXPECT_EQ(BrowserList::GetInstance()->size(), 2u);
}

}  // namespace
