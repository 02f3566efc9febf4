// The view of the system's browser windows: the platform's browser view
// with the window's keys from the profile's accelerator service (followed
// live), the closing question for windows of several tabs, the close-tab
// key kept off shared pinned tabs, the end of a tab cycle, the toolbar's
// bookmark star following the active tab, the Palisar help bubble, panel
// bounds and omnibox copy reached through the window, and the toolbar as a
// resize border near the window's edges.
//
//   auto view = std::make_unique<PelvaBrowserView>(browser);
//   view->InitFrame(std::make_unique<BrowserFrame>(view.get()));
//
// The operations along the toolbar's chain (bookmark button, location bar,
// actions container, Palisar button, omnibox) do nothing, or answer false
// or an empty rectangle, when a piece of the chain is missing.
//
// Owned by its Browser, as the platform's view is. Threading: the UI thread.

#ifndef BROWSER_UI_VIEWS_FRAME_PELVA_BROWSER_VIEW_H_
#define BROWSER_UI_VIEWS_FRAME_PELVA_BROWSER_VIEW_H_

#include <memory>
#include <string>

#include "base/callback_list.h"
#include "base/memory/weak_ptr.h"
#include "base/scoped_observation.h"
#include "browser/ui/commands/accelerator_service.h"
#include "chrome/browser/ui/bookmarks/bookmark_tab_helper.h"
#include "chrome/browser/ui/bookmarks/bookmark_tab_helper_observer.h"
#include "chrome/browser/ui/tabs/public/tab_interface.h"
#include "chrome/browser/ui/views/frame/browser_view.h"
#include "ui/gfx/geometry/point.h"

class PelvaBookmarkButton;
class PelvaHelpBubbleHostView;
class PelvaPalisarActionView;
class PelvaOmniboxViewViews;
class TabCycleEventHandler;

class PelvaBrowserView : public BrowserView,
                         public BookmarkTabHelperObserver,
                         public commands::AcceleratorService::Observer {
  VIEWS_METADATA_DECLARED_IN("PelvaBrowserView",
                             "pelva/browser/ui/views/frame/pelva_browser_view",
                             BrowserView)

 public:
  // `browser` owns the view; nothing is observed until InitFrame().
  explicit PelvaBrowserView(Browser* browser);
  PelvaBrowserView(const PelvaBrowserView&) = delete;
  PelvaBrowserView& operator=(const PelvaBrowserView&) = delete;
  ~PelvaBrowserView() override;

  // The window-part code at `point` (root-view coordinates) that the
  // toolbar gives the frame's hit test: its own component, or within the
  // resize border of a resizable window the border's. HTNOWHERE without a
  // visible toolbar.
  int GetToolbarResizeHitTest(const gfx::Point& point);

  // Null while no tab cycle runs.
  TabCycleEventHandler* tab_cycle_handler() const {
    return tab_cycle_handler_.get();
  }
  bool closing_confirm_pending() const { return closing_confirm_pending_; }
  // Null until the first help bubble.
  PelvaHelpBubbleHostView* help_bubble_host() const {
    return help_bubble_host_;
  }

  // BrowserView:
  void ShowUpdateChromeDialog() override;

  // BrowserWindow:
  void StartTabCycleMonitor() override;
  gfx::Rect GetPalisarPanelWindowBounds() const override;
  bool OmniboxSelectionIsUrl() const override;
  void CopyCleanLinkFromOmnibox() override;
  bool ShowPalisarHelpBubble(const std::string& text) override;
  bool IsDraggingAllTabs() const override;

  // TabStripModelObserver: a change other than a selection ends the tab
  // cycle.
  void OnTabStripModelChanged(TabStripModel* tab_strip_model,
                              const TabStripModelChange& change,
                              const TabStripSelectionChange& selection) override;

  // views::ClientView: a window that asks shows the question once and
  // stays until the answer.
  views::CloseRequestResult OnWindowCloseRequested() override;

  // ui::AcceleratorTarget: the close-tab key on a pinned tab is taken and
  // does nothing while shared pinned tabs are on.
  bool AcceleratorPressed(const ui::Accelerator& accelerator) override;

  // BookmarkTabHelperObserver:
  void URLStarredChanged(content::WebContents* contents, bool starred) override;

  // commands::AcceleratorService::Observer: registers each changed
  // command's keys and drops the ones it lost.
  void OnAcceleratorsChanged(
      const commands::CommandAccelerators& changed) override;

 protected:
  // BrowserView:
  void OnActiveTabChanged(content::WebContents* old_contents,
                          content::WebContents* new_contents,
                          int index,
                          int reason) override;
  // From the profile's accelerator service while "PelvaCommands" is on and
  // the profile has one; the platform's table otherwise.
  void LoadAccelerators() override;
  // The system's container, without the platform's shadow.
  std::unique_ptr<InfoBarContainerView> CreateInfoBarContainer() override;
  // The system's bar, which can hide its all-bookmarks button.
  std::unique_ptr<BookmarkBarView> CreateBookmarkBar() override;
  // The system's toolbar.
  std::unique_ptr<ToolbarView> CreateToolbar() override;

 private:
  friend class TabCycleEventHandler;

  // The handler ended the cycle: destroys it.
  void OnTabCycleEnded(TabCycleEventHandler* handler);
  // Clears the strip's cycle.
  void ClearTabCycle();

  void UpdateBookmarkStarObservation(content::WebContents* contents);
  void OnWillDiscardContents(tabs::TabInterface* tab,
                             content::WebContents* old_contents,
                             content::WebContents* new_contents);
  void OnTabWillDetach(tabs::TabInterface* tab,
                       tabs::TabInterface::DetachReason reason);
  void OnWindowClosingConfirmResponse(bool close);

  // Null when the toolbar has none.
  PelvaBookmarkButton* GetBookmarkButton() const;
  // Null when the toolbar's location bar holds none.
  PelvaPalisarActionView* GetPalisarActionView() const;
  // The location bar's text view; null without toolbar, bar or view.
  PelvaOmniboxViewViews* GetPelvaOmniboxView() const;

  bool closing_confirm_pending_ = false;
  // Owned by the view tree, as this view's last child.
  PelvaHelpBubbleHostView* help_bubble_host_ = nullptr;
  std::unique_ptr<TabCycleEventHandler> tab_cycle_handler_;
  base::ScopedObservation<commands::AcceleratorService,
                          commands::AcceleratorService::Observer>
      accelerator_service_observation_{this};
  base::ScopedObservation<BookmarkTabHelper, BookmarkTabHelperObserver>
      bookmark_tab_helper_observation_{this};
  base::CallbackListSubscription tab_contents_discard_subscription_;
  base::CallbackListSubscription tab_detach_subscription_;
  base::WeakPtrFactory<PelvaBrowserView> weak_ptr_factory_{this};
};

#endif  // BROWSER_UI_VIEWS_FRAME_PELVA_BROWSER_VIEW_H_
