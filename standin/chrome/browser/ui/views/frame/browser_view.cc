/*
 * Ties a browser's tab strip, commands and frame together in the view that fills its window. The
 * constructor starts observing the tab strip model; InitFrame() then takes the frame, builds the
 * child views and loads the accelerators, in that order. From there, tab strip changes point the
 * web view at the active page, and key presses are looked up in the accelerator table and run by
 * the command controller. Teardown can start from the frame or from the destructor, and both go
 * through LeaveFrameTree() so that the view is deleted once.
 */
#include "chrome/browser/ui/views/frame/browser_view.h"

#include <utility>
#include <vector>

#include "base/check.h"
#include "base/no_destructor.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_command_controller.h"
#include "chrome/browser/ui/browser_list.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/browser/ui/unload_controller.h"
#include "chrome/browser/ui/views/accelerator_table.h"
#include "chrome/browser/ui/views/bookmarks/bookmark_bar_view.h"
#include "chrome/browser/ui/views/frame/browser_frame.h"
#include "chrome/browser/ui/views/infobars/infobar_container_view.h"
#include "chrome/browser/ui/views/tabs/tab_strip.h"
#include "chrome/browser/ui/views/tabs/tab_strip_region_view.h"
#include "chrome/browser/ui/views/toolbar/toolbar_view.h"
#include "chrome/browser/ui/views/update_recommended_message_box.h"
#include "ui/views/controls/webview/web_view.h"
#include "ui/views/focus/focus_manager.h"

namespace {

// The live browser views, so that a browser's can be found without asking
// what kind its window is.
std::vector<BrowserView*>& LiveBrowserViews() {
  // NoDestructor keeps the list alive through process exit, so no static destructor runs on it.
  static base::NoDestructor<std::vector<BrowserView*>> views;
  return *views;
}

}  // namespace

BrowserView::BrowserView(Browser* browser) : browser_(browser) {
  SetCanResize(true);
  browser_->tab_strip_model()->AddObserver(this);
  LiveBrowserViews().push_back(this);
}

BrowserView::~BrowserView() {
  // Off the list first, so GetBrowserViewForBrowser() can't hand out a view that is partly torn
  // down.
  std::erase(LiveBrowserViews(), this);
  browser_->tab_strip_model()->RemoveObserver(this);
  // The focus manager is reached through the frame's tree, so this has to come before
  // LeaveFrameTree(). It is null when the frame was destroyed first or InitFrame() never ran.
  if (views::FocusManager* focus_manager = GetFocusManager()) {
    focus_manager->UnregisterAccelerators(this);
  }
  LeaveFrameTree();
  frame_.reset();
}

void BrowserView::InitFrame(std::unique_ptr<BrowserFrame> frame) {
  CHECK(!frame_);
  CHECK_EQ(frame->browser_view(), this);
  // The order matters: LoadAccelerators() CHECKs for a focus manager, which the view has only once
  // InitBrowserFrame() has made the window.
  frame_ = std::move(frame);
  frame_->InitBrowserFrame();
  frame_observation_.Observe(frame_.get());
  InitViews();
  LoadAccelerators();
}

void BrowserView::InitViews() {
  tabstrip_ = AddChildView(TabStripRegionView::BuildTabStrip(this));
  toolbar_ = AddChildView(CreateToolbar());
  toolbar_->Init();
  bookmark_bar_view_ = AddChildView(CreateBookmarkBar());
  infobar_container_ = AddChildView(CreateInfoBarContainer());
  contents_web_view_ = AddChildView(std::make_unique<views::WebView>());
  // FollowActiveContents() does nothing until the web view exists, so this call picks up a tab
  // that became active earlier.
  FollowActiveContents();
}

std::unique_ptr<BookmarkBarView> BrowserView::CreateBookmarkBar() {
  return std::make_unique<BookmarkBarView>(browser_);
}

std::unique_ptr<InfoBarContainerView> BrowserView::CreateInfoBarContainer() {
  return std::make_unique<InfoBarContainerView>(this);
}

// Runs when the frame is being destroyed or from the destructor, whichever comes first. A second
// run finds no parent and changes nothing.
void BrowserView::LeaveFrameTree() {
  frame_observation_.Reset();
  if (parent()) {
    // The Browser owns this view, not the tree.
    parent()->ReleaseChildView(this).release();
  }
}

void BrowserView::FrameWatcher::OnWidgetDestroying(views::Widget* widget) {
  view_->LeaveFrameTree();
}

int BrowserView::FindCommandIdForAccelerator(
    const ui::Accelerator& accelerator) const {
  auto it = accelerator_table_.find(accelerator);
  return it == accelerator_table_.end() ? -1 : it->second;
}

bool BrowserView::GetAccelerator(int command_id,
                                 ui::Accelerator* accelerator) const {
  // A linear search by value, as the map is keyed by accelerator. Without a match, `accelerator`
  // is left as it was.
  for (const auto& [key, id] : accelerator_table_) {
    if (id == command_id) {
      *accelerator = key;
      return true;
    }
  }
  return false;
}

bool BrowserView::IsActiveTabPinned() const {
  const TabStripModel* model = browser_->tab_strip_model();
  const int active = model->active_index();
  // The kNoTab test must come first: it keeps an index that names no tab from reaching
  // IsTabPinned().
  return active != TabStripModel::kNoTab && model->IsTabPinned(active);
}

void BrowserView::ShowUpdateChromeDialog() {
  UpdateRecommendedMessageBox::Show(GetNativeWindow());
}

void BrowserView::Close() {
  // Only an already empty strip gets to the call below. With tabs open, OnWindowCloseRequested()
  // has itself called OnWindowClosing() and answers kCannotClose, so the browser isn't told twice.
  if (OnWindowCloseRequested() == views::CloseRequestResult::kCanClose) {
    browser_->OnWindowClosing();
  }
}

void BrowserView::Activate() {
  if (frame_) {
    frame_->Activate();
  }
  BrowserList::SetLastActive(browser_);
}

gfx::NativeWindow BrowserView::GetNativeWindow() const {
  return frame_ ? frame_->GetNativeWindow() : nullptr;
}

const ui::ColorProvider* BrowserView::GetColorProvider() const {
  // The qualified name picks the views::View version; an unqualified call would come back to this
  // override and recurse.
  return views::View::GetColorProvider();
}

void BrowserView::OnTabStripModelChanged(
    TabStripModel* tab_strip_model,
    const TabStripModelChange& change,
    const TabStripSelectionChange& selection) {
  // The web view is updated before the hook runs, so an OnActiveTabChanged() override already
  // finds the new page in it.
  FollowActiveContents();
  if (selection.active_tab_changed()) {
    OnActiveTabChanged(selection.old_contents, selection.new_contents,
                       tab_strip_model->active_index(), /*reason=*/0);
  }
}

void BrowserView::OnActiveTabChanged(content::WebContents* old_contents,
                                     content::WebContents* new_contents,
                                     int index,
                                     int reason) {}

views::View* BrowserView::GetContentsView() {
  return this;
}

views::CloseRequestResult BrowserView::OnWindowCloseRequested() {
  // Asked before anything is hidden or closed, so a refusal leaves the window as it was.
  if (!browser_->unload_controller()->ShouldCloseWindow()) {
    return views::CloseRequestResult::kCannotClose;
  }
  if (!browser_->tab_strip_model()->empty()) {
    // The tabs close first; the emptied strip closes the window.
    if (frame_) {
      frame_->Hide();
    }
    browser_->OnWindowClosing();
    return views::CloseRequestResult::kCannotClose;
  }
  return views::CloseRequestResult::kCanClose;
}

bool BrowserView::AcceleratorPressed(const ui::Accelerator& accelerator) {
  const int command_id = FindCommandIdForAccelerator(accelerator);
  if (command_id == -1) {
    // False leaves the key unhandled.
    return false;
  }
  return browser_->command_controller()->ExecuteCommand(
      command_id, accelerator.time_stamp());
}

bool BrowserView::CanHandleAccelerators() const {
  return true;
}

void BrowserView::LoadAccelerators() {
  views::FocusManager* focus_manager = GetFocusManager();
  CHECK(focus_manager);
  for (const AcceleratorMapping& entry : GetAcceleratorList()) {
    const ui::Accelerator accelerator(entry.keycode, entry.modifiers);
    // If the list repeats an accelerator, the later entry's command replaces the earlier one here.
    accelerator_table_[accelerator] = entry.command_id;
    focus_manager->RegisterAccelerator(
        accelerator, ui::AcceleratorManager::kNormalPriority, this);
  }
}

void BrowserView::FollowActiveContents() {
  if (contents_web_view_) {
    contents_web_view_->SetWebContents(
        browser_->tab_strip_model()->GetActiveWebContents());
  }
}

// static
BrowserView* BrowserView::GetBrowserViewForBrowser(const Browser* browser) {
  for (BrowserView* view : LiveBrowserViews()) {
    if (view->browser() == browser) {
      return view;
    }
  }
  return nullptr;
}

std::unique_ptr<ToolbarView> BrowserView::CreateToolbar() {
  return std::make_unique<ToolbarView>(browser_, this);
}
