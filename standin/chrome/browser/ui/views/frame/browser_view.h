// The view that fills a browser window, and the window as its Browser sees
// it (BrowserWindow). It holds the toolbar, the tab strip, the infobar
// container and the bookmarks bar, keeps the window's keyboard
// accelerators (a table from accelerator to command id, registered on the
// frame's focus manager and run through the window's command controller),
// follows the active tab, and has its say when the window is asked to
// close.
//
//   auto view = std::make_unique<BrowserView>(browser);
//   view->InitFrame(std::make_unique<BrowserFrame>(view.get()));
//   view->GetWidget()->OnKeyEvent(&key);  // runs the key's command
//
// Ownership: the Browser owns its window (this view), and the view owns its
// frame. The view sits in the frame's tree without being owned by it: it
// leaves the tree before the frame destroys its views.
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_VIEWS_FRAME_BROWSER_VIEW_H_
#define STANDIN_CHROME_BROWSER_UI_VIEWS_FRAME_BROWSER_VIEW_H_

#include <map>
#include <memory>

#include "base/scoped_observation.h"
#include "chrome/browser/ui/browser_window.h"
#include "chrome/browser/ui/tabs/tab_strip_model_observer.h"
#include "chrome/browser/ui/views/infobars/infobar_container_view.h"
#include "ui/base/accelerators/accelerator.h"
#include "ui/base/accelerators/accelerator_manager.h"
#include "ui/views/widget/widget.h"
#include "ui/views/widget/widget_delegate.h"
#include "ui/views/widget/widget_observer.h"
#include "ui/views/window/client_view.h"

class BookmarkBarView;
class Browser;
class BrowserFrame;
class TabStrip;
class ToolbarView;

namespace views {
class FocusManager;
class WebView;
}

class BrowserView : public BrowserWindow,
                    public TabStripModelObserver,
                    public views::WidgetDelegate,
                    public views::ClientView,
                    public ui::AcceleratorTarget,
                    public InfoBarContainerView::Delegate {
  VIEWS_METADATA_DECLARED_IN("BrowserView",
                             "chrome/browser/ui/views/frame/browser_view",
                             views::ClientView)

 public:
  // `browser` owns the view. Observes the browser's tab strip.
  explicit BrowserView(Browser* browser);
  BrowserView(const BrowserView&) = delete;
  BrowserView& operator=(const BrowserView&) = delete;
  ~BrowserView() override;

  // Takes `frame` (made for this view) and makes its window; then builds
  // the window's views and loads the accelerators. REQUIRES: once.
  void InitFrame(std::unique_ptr<BrowserFrame> frame);

  Browser* browser() const { return browser_; }
  // Null before InitFrame().
  BrowserFrame* frame() const { return frame_.get(); }
  ToolbarView* toolbar() const { return toolbar_; }
  TabStrip* tabstrip() const { return tabstrip_; }
  InfoBarContainerView* infobar_container() const {
    return infobar_container_;
  }
  BookmarkBarView* bookmark_bar() const { return bookmark_bar_view_; }

  using views::View::GetWidget;

  // The command that `accelerator` runs; -1 for none.
  int FindCommandIdForAccelerator(const ui::Accelerator& accelerator) const;
  // The first accelerator of `command_id` in the table's order; false when
  // it has none.
  bool GetAccelerator(int command_id, ui::Accelerator* accelerator) const;
  // Whether the active tab is pinned; a window with no active tab has no
  // pinned one.
  bool IsActiveTabPinned() const;

  // The window's update-recommended dialog.
  virtual void ShowUpdateChromeDialog();

  // BrowserWindow:
  void Close() override;
  void Activate() override;
  void UpdateToolbar(content::WebContents* contents) override {}
  gfx::NativeWindow GetNativeWindow() const override;
  // The frame's, as the view's (views::View) is.
  const ui::ColorProvider* GetColorProvider() const override;

  // TabStripModelObserver: tells OnActiveTabChanged() of a new active tab.
  void OnTabStripModelChanged(TabStripModel* tab_strip_model,
                              const TabStripModelChange& change,
                              const TabStripSelectionChange& selection) override;

  // views::WidgetDelegate:
  views::View* GetContentsView() override;

  // views::ClientView: a window that may not close yet stays; one with
  // tabs hides and closes them (the emptied strip closes it later).
  views::CloseRequestResult OnWindowCloseRequested() override;

  // ui::AcceleratorTarget: runs the accelerator's command through the
  // window's command controller.
  bool AcceleratorPressed(const ui::Accelerator& accelerator) override;
  bool CanHandleAccelerators() const override;

 protected:
  // The active tab changed to `new_contents` (null for none) at `index`.
  virtual void OnActiveTabChanged(content::WebContents* old_contents,
                                  content::WebContents* new_contents,
                                  int index,
                                  int reason);

  // The window's infobar container, made while the views are built; the
  // embedder's kind may make its own.
  virtual std::unique_ptr<InfoBarContainerView> CreateInfoBarContainer();
  // The window's bookmarks bar, made while the views are built.
  virtual std::unique_ptr<BookmarkBarView> CreateBookmarkBar();

  // Fills the accelerator table from the platform's fixed table and
  // registers each accelerator on the focus manager. Run once by
  // InitFrame().
  virtual void LoadAccelerators();

  // Accelerator to command id; one command may have several.
  std::map<ui::Accelerator, int>& accelerator_table() {
    return accelerator_table_;
  }

  // The window's toolbar, made once while the views are set up; Init()
  // runs after it joined the view.
  virtual std::unique_ptr<ToolbarView> CreateToolbar();

 private:
  // Leaves the frame's tree before the frame destroys it.
  class FrameWatcher : public views::WidgetObserver {
   public:
    explicit FrameWatcher(BrowserView* view) : view_(view) {}
    void OnWidgetDestroying(views::Widget* widget) override;

   private:
    BrowserView* const view_;
  };

  void InitViews();
  void LeaveFrameTree();

  Browser* const browser_;
  std::unique_ptr<BrowserFrame> frame_;
  ToolbarView* toolbar_ = nullptr;
  TabStrip* tabstrip_ = nullptr;
  InfoBarContainerView* infobar_container_ = nullptr;
  BookmarkBarView* bookmark_bar_view_ = nullptr;
  std::map<ui::Accelerator, int> accelerator_table_;
  FrameWatcher frame_watcher_{this};
  base::ScopedObservation<views::Widget, views::WidgetObserver>
      frame_observation_{&frame_watcher_};

  // The view that shows the active tab's page; it follows the active tab.
 public:
  // Null before InitFrame().
  views::WebView* contents_web_view() const { return contents_web_view_; }
  // The view that is `browser`'s window; null when its window is another
  // kind (test windows) or it has none.
  static BrowserView* GetBrowserViewForBrowser(const Browser* browser);

 private:
  void FollowActiveContents();

  views::WebView* contents_web_view_ = nullptr;
};

#endif  // STANDIN_CHROME_BROWSER_UI_VIEWS_FRAME_BROWSER_VIEW_H_
