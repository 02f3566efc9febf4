/*
 * Connects the browser window to the services and tabs around it. Keys arrive from the accelerator
 * service and are mirrored in both the focus manager and the accelerator table, which
 * AcceleratorPressed() then relies on to recognise a command. Each change of the active tab moves
 * the bookmark observation and two tab subscriptions to the new tab, so the toolbar's star follows
 * what is shown. Closing may take two passes: the first request is refused while a question is
 * open, and the answer starts the second. Toolbar parts are looked up on each use, and a missing
 * one yields null.
 */
#include "browser/ui/views/frame/pelva_browser_view.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "base/check.h"
#include "base/command_line.h"
#include "base/feature_list.h"
#include "base/functional/bind.h"
#include "base/metrics/user_metrics.h"
#include "browser/ui/commands/accelerator_service_factory.h"
#include "browser/ui/commands/features.h"
#include "browser/ui/pelva_browser.h"
#include "browser/ui/tabs/features.h"
#include "browser/ui/tabs/pelva_tab_strip_model.h"
#include "browser/ui/views/bookmarks/pelva_bookmark_bar_view.h"
#include "browser/ui/views/frame/tab_cycle_event_handler.h"
#include "browser/ui/views/frame/toolbar_resize_hit_test.h"
#include "browser/ui/views/infobars/pelva_infobar_container_view.h"
#include "browser/ui/views/pelva_actions/pelva_actions_container.h"
#include "browser/ui/views/omnibox/pelva_omnibox_view_views.h"
#include "browser/ui/views/pelva_actions/pelva_palisar_action_view.h"
#include "browser/ui/views/pelva_help_bubble/pelva_help_bubble_host_view.h"
#include "browser/ui/views/toolbar/bookmark_button.h"
#include "browser/ui/views/toolbar/pelva_toolbar_view.h"
#include "browser/ui/views/update_recommended_dialog.h"
#include "browser/ui/views/window_closing_confirm_dialog_view.h"
#include "chrome/app/chrome_command_ids.h"
#include "chrome/browser/app_mode/app_mode_utils.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/browser/ui/unload_controller.h"
#include "chrome/browser/ui/views/bubble/webui_bubble_manager.h"
#include "chrome/browser/ui/views/frame/browser_frame.h"
#include "chrome/browser/ui/views/location_bar/location_bar_view.h"
#include "chrome/browser/ui/views/toolbar/toolbar_view.h"
#include "chrome/common/chrome_switches.h"
#include "ui/base/hit_test.h"
#include "ui/views/focus/focus_manager.h"
#include "ui/views/window/hit_test_utils.h"

namespace {

// The first view of `root`'s subtree, depth first, of `metadata`'s class.
views::View* FindViewOfClass(views::View* root,
                             const views::ClassMetaData* metadata) {
  // The root itself can be the match. Null means that nothing in the subtree is of the class or
  // derived from it.
  if (root->IsA(metadata)) {
    return root;
  }
  for (const std::unique_ptr<views::View>& child : root->children()) {
    if (views::View* found = FindViewOfClass(child.get(), metadata)) {
      return found;
    }
  }
  return nullptr;
}

}  // namespace

PelvaBrowserView::PelvaBrowserView(Browser* browser) : BrowserView(browser) {}

PelvaBrowserView::~PelvaBrowserView() {
  // Ends a running cycle while the view and its strip are whole.
  tab_cycle_handler_.reset();
}

int PelvaBrowserView::GetToolbarResizeHitTest(const gfx::Point& point) {
  ToolbarView* bar = toolbar();
  views::Widget* widget = GetWidget();
  if (!bar || !bar->GetVisible() || !widget) {
    return HTNOWHERE;
  }
  // The size is the root view's because `point` is in its coordinates and the border lies along
  // the window's edges, not the toolbar's.
  return ToolbarResizeHitTest(views::GetHitTestComponent(bar, point), point,
                              widget->GetRootView()->bounds().size(),
                              CanResize());
}

void PelvaBrowserView::ShowUpdateChromeDialog() {
  ShowUpdateRecommendedDialog(GetNativeWindow());
}

void PelvaBrowserView::StartTabCycleMonitor() {
  // The strip starts a cycle only while none runs.
  CHECK(!tab_cycle_handler_);
  // The handler keeps a pointer to this view and reports back through OnTabCycleEnded(), which
  // allows the next cycle to start.
  tab_cycle_handler_ = std::make_unique<TabCycleEventHandler>(this);
}

void PelvaBrowserView::OnTabCycleEnded(TabCycleEventHandler* handler) {
  // A handler that is no longer the current one must not end its successor's cycle.
  CHECK_EQ(handler, tab_cycle_handler_.get());
  // This destroys the handler that is making the call, so it must not touch its own members once
  // the call returns.
  tab_cycle_handler_.reset();
}

// Clears the strip's side of the cycle only; the event handler is a separate object and is dropped
// on its own.
void PelvaBrowserView::ClearTabCycle() {
  // The system's windows have the system's strip.
  static_cast<PelvaTabStripModel*>(browser()->tab_strip_model())
      ->StopMRUCycling();
}

PelvaPalisarActionView* PelvaBrowserView::GetPalisarActionView() const {
  LocationBarView* location_bar =
      toolbar() ? toolbar()->location_bar() : nullptr;
  // The container is searched for by class within the location bar. The search matches on
  // metadata, which is what makes the cast valid.
  auto* actions =
      location_bar ? static_cast<PelvaActionsContainer*>(FindViewOfClass(
                         location_bar, PelvaActionsContainer::MetaData()))
                   : nullptr;
  return actions ? actions->palisar_action_view() : nullptr;
}

gfx::Rect PelvaBrowserView::GetPalisarPanelWindowBounds() const {
  // The panel's bubble hangs from the Palisar button of the location bar's
  // actions container.
  PelvaPalisarActionView* button = GetPalisarActionView();
  WebUIBubbleManager* manager =
      button ? button->GetPanelBubbleManager() : nullptr;
  views::Widget* widget = manager ? manager->GetBubbleWidget() : nullptr;
  // A missing button, manager or bubble all end here as an empty rectangle, so callers need only
  // one check.
  if (!widget || !widget->GetNativeWindow()) {
    return gfx::Rect();
  }
  return widget->GetWindowBoundsInScreen();
}

PelvaOmniboxViewViews* PelvaBrowserView::GetPelvaOmniboxView() const {
  LocationBarView* location_bar =
      toolbar() ? toolbar()->location_bar() : nullptr;
  OmniboxViewViews* omnibox =
      location_bar ? location_bar->omnibox_view() : nullptr;
  // The class check guards the cast: a plain platform omnibox gives null instead of a wrongly
  // typed pointer.
  return omnibox && omnibox->IsA(PelvaOmniboxViewViews::MetaData())
             ? static_cast<PelvaOmniboxViewViews*>(omnibox)
             : nullptr;
}

bool PelvaBrowserView::OmniboxSelectionIsUrl() const {
  PelvaOmniboxViewViews* omnibox = GetPelvaOmniboxView();
  // Both parts are required: a URL left selected in an omnibox without focus does not count.
  return omnibox && omnibox->model()->has_focus() &&
         omnibox->GetURLForCopy().has_value();
}

void PelvaBrowserView::CopyCleanLinkFromOmnibox() {
  if (PelvaOmniboxViewViews* omnibox = GetPelvaOmniboxView()) {
    omnibox->CopySanitizedURL();
  }
}

bool PelvaBrowserView::ShowPalisarHelpBubble(const std::string& text) {
  PelvaPalisarActionView* button = GetPalisarActionView();
  // An empty text would make an empty bubble: none, and no host for it.
  if (!button || !button->GetVisible() || text.empty()) {
    return false;
  }
  // The host is made for the first bubble and reused for later ones. The view tree owns it, so the
  // raw pointer stays good while it remains a child of this view.
  if (!help_bubble_host_) {
    help_bubble_host_ =
        AddChildView(std::make_unique<PelvaHelpBubbleHostView>());
  }
  // One bubble at a time: the open one keeps its text and anchor.
  if (help_bubble_host_->bubble_widget()) {
    return false;
  }
  // Text and anchor are set before Show(), which uses them to build the bubble.
  help_bubble_host_->set_text(text);
  help_bubble_host_->set_tracked_element(button);
  return help_bubble_host_->Show();
}

bool PelvaBrowserView::IsDraggingAllTabs() const {
  // Without a frame, as before InitFrame(), the answer is false.
  return frame() && frame()->tab_drag_kind() == TabDragKind::kAllTabs;
}

void PelvaBrowserView::OnTabStripModelChanged(
    TabStripModel* tab_strip_model,
    const TabStripModelChange& change,
    const TabStripSelectionChange& selection) {
  BrowserView::OnTabStripModelChanged(tab_strip_model, change, selection);
  // Selection changes are let through because stepping from tab to tab is how a cycle advances.
  // Any other change, such as a tab added, removed or moved, may upset the order being cycled.
  // Both calls below are made whether or not a cycle is running.
  if (change.type() != TabStripModelChange::kSelectionOnly) {
    tab_cycle_handler_.reset();
    ClearTabCycle();
  }
  // The bubble spoke of the tab that was active.
  if (selection.active_tab_changed() && help_bubble_host_) {
    help_bubble_host_->CloseBubble();
  }
}

views::CloseRequestResult PelvaBrowserView::OnWindowCloseRequested() {
  // This runs again when an accepted answer calls Close(). The confirmation stored by then makes
  // the check false, and the platform's handling takes over.
  if (!ShouldAskBeforeClosingWindow(browser())) {
    return BrowserView::OnWindowCloseRequested();
  }
  if (closing_confirm_pending_) {
    // The question is on screen already.
    return views::CloseRequestResult::kCannotClose;
  }
  // The answer comes later, perhaps after the view is gone; the weak pointer then drops the
  // callback.
  WindowClosingConfirmDialogView::Show(
      browser(),
      base::BindOnce(&PelvaBrowserView::OnWindowClosingConfirmResponse,
                     weak_ptr_factory_.GetWeakPtr()));
  closing_confirm_pending_ = true;
  // The window is kept open for now, and only OnWindowClosingConfirmResponse() resumes the close.
  return views::CloseRequestResult::kCannotClose;
}

void PelvaBrowserView::OnWindowClosingConfirmResponse(bool close) {
  // Cleared for either answer, so that after a refusal the next close request can ask again.
  closing_confirm_pending_ = false;
  // Stored before Close() below, which leads back to OnWindowCloseRequested(). A refusal stores
  // false, so no earlier consent lingers.
  browser()->unload_controller()->set_close_confirmed(close);
  if (close) {
    base::RecordAction(base::UserMetricsAction("CloseWindow"));
    // Asked again, the window no longer asks: the close goes on.
    browser()->window()->Close();
  }
}

bool PelvaBrowserView::AcceleratorPressed(const ui::Accelerator& accelerator) {
  // The key is matched through its command, so a close-tab key the user has remapped is held back
  // too. Returning true marks the key as handled, which keeps it from going further. With an
  // unpinned active tab the platform handles it as usual.
  if (tabs::features::IsSharedPinnedTabsOn(browser()->profile()) &&
      FindCommandIdForAccelerator(accelerator) == IDC_CLOSE_TAB &&
      IsActiveTabPinned()) {
    // The pinned tab is every window's: the key closes nothing.
    return true;
  }
  return BrowserView::AcceleratorPressed(accelerator);
}

std::unique_ptr<BookmarkBarView> PelvaBrowserView::CreateBookmarkBar() {
  return std::make_unique<PelvaBookmarkBarView>(browser());
}

std::unique_ptr<InfoBarContainerView>
PelvaBrowserView::CreateInfoBarContainer() {
  return std::make_unique<PelvaInfoBarContainerView>(this);
}

void PelvaBrowserView::LoadAccelerators() {
  if (!base::FeatureList::IsEnabled(commands::features::kPelvaCommands)) {
    BrowserView::LoadAccelerators();
    return;
  }
  commands::AcceleratorService* service =
      commands::AcceleratorServiceFactory::GetForProfile(browser()->profile());
  // Some profiles have no service; their windows use the platform's table, just as with the
  // feature off.
  if (!service) {
    BrowserView::LoadAccelerators();
    return;
  }
  // Delivers every command's keys at once, then each later change.
  accelerator_service_observation_.Observe(service);
}

void PelvaBrowserView::OnAcceleratorsChanged(
    const commands::CommandAccelerators& changed) {
  views::FocusManager* focus_manager = GetFocusManager();
  // Keys are registered with the widget's focus manager, so the view must be in a widget before
  // the service is observed.
  CHECK(focus_manager);
  const bool app_mode = base::CommandLine::ForCurrentProcess()->HasSwitch(
      switches::kForceAppMode);
  std::map<ui::Accelerator, int>& table = accelerator_table();
  for (const auto& [command_id, accelerators] : changed) {
    // In forced app mode a disallowed command is skipped whole: its keys enter neither the focus
    // manager nor the table.
    if (app_mode &&
        !IsCommandAllowedInAppMode(command_id, browser()->is_type_popup())) {
      continue;
    }
    // The table maps keys to commands, so a command's present keys are found by scanning it. They
    // are copied before the table changes, which also avoids erasing entries while iterating over
    // it.
    std::vector<ui::Accelerator> old_accelerators;
    for (const auto& [accelerator, id] : table) {
      if (id == command_id) {
        old_accelerators.push_back(accelerator);
      }
    }
    for (const ui::Accelerator& accelerator : accelerators) {
      // A key the command keeps, or takes over from another command, is registered already.
      // Removing it first prevents a second registration for this view.
      if (focus_manager->IsAcceleratorRegistered(accelerator)) {
        focus_manager->UnregisterAccelerator(accelerator, this);
      }
      focus_manager->RegisterAccelerator(
          accelerator, ui::AcceleratorManager::kNormalPriority, this);
      // Overwrites the previous owner of the key. If the other command is processed later, the
      // scan no longer finds the key under it and so does not unregister it by mistake.
      table[accelerator] = command_id;
    }
    // Only keys absent from the new list go. If a command had A and B and now has B and C, B is
    // registered anew, C is added, and A is unregistered and erased.
    for (const ui::Accelerator& accelerator : old_accelerators) {
      if (std::ranges::find(accelerators, accelerator) == accelerators.end()) {
        focus_manager->UnregisterAccelerator(accelerator, this);
        table.erase(accelerator);
      }
    }
  }
}

void PelvaBrowserView::OnActiveTabChanged(content::WebContents* old_contents,
                                          content::WebContents* new_contents,
                                          int index,
                                          int reason) {
  BrowserView::OnActiveTabChanged(old_contents, new_contents, index, reason);
  UpdateBookmarkStarObservation(new_contents);
  // Assigning empty subscriptions cancels those of the previous tab, so it cannot move or reset
  // the observation any more, even when there is no new tab.
  tab_contents_discard_subscription_ = {};
  tab_detach_subscription_ = {};
  tabs::TabInterface* tab =
      new_contents ? tabs::TabInterface::MaybeGetFromContents(new_contents)
                   : nullptr;
  if (!tab) {
    return;
  }
  // The subscriptions end with the view.
  tab_contents_discard_subscription_ =
      tab->RegisterWillDiscardContents(base::BindRepeating(
          &PelvaBrowserView::OnWillDiscardContents, base::Unretained(this)));
  tab_detach_subscription_ = tab->RegisterWillDetach(base::BindRepeating(
      &PelvaBrowserView::OnTabWillDetach, base::Unretained(this)));
}

void PelvaBrowserView::OnWillDiscardContents(
    tabs::TabInterface* tab,
    content::WebContents* old_contents,
    content::WebContents* new_contents) {
  // The tab stays the same while its contents are replaced, so the star has to move to the new
  // contents' helper here.
  UpdateBookmarkStarObservation(new_contents);
}

void PelvaBrowserView::OnTabWillDetach(
    tabs::TabInterface* tab,
    tabs::TabInterface::DetachReason reason) {
  // The helper may go with the tab's contents.
  bookmark_tab_helper_observation_.Reset();
}

void PelvaBrowserView::UpdateBookmarkStarObservation(
    content::WebContents* contents) {
  // The observation holds one helper at a time and must be released before another is observed.
  bookmark_tab_helper_observation_.Reset();
  // Without contents or a helper the button is set to inactive rather than keeping the previous
  // tab's star.
  bool starred = false;
  if (BookmarkTabHelper* helper =
          contents ? BookmarkTabHelper::FromWebContents(contents) : nullptr) {
    bookmark_tab_helper_observation_.Observe(helper);
    starred = helper->is_starred();
  }
  if (PelvaBookmarkButton* button = GetBookmarkButton()) {
    button->SetActive(starred);
    button->UpdateImageAndText();
  }
}

void PelvaBrowserView::URLStarredChanged(content::WebContents* contents,
                                         bool starred) {
  PelvaBookmarkButton* button = GetBookmarkButton();
  // News from a background tab is ignored, because the button shows the active tab's state only.
  if (contents != browser()->tab_strip_model()->GetActiveWebContents() ||
      !button) {
    return;
  }
  button->SetActive(starred);
  button->UpdateImageAndText();
}

PelvaBookmarkButton* PelvaBrowserView::GetBookmarkButton() const {
  // The bookmark button exists only on the system's toolbar class, so the class is checked before
  // the cast.
  return toolbar() && toolbar()->IsA(PelvaToolbarView::MetaData())
             ? static_cast<PelvaToolbarView*>(toolbar())->bookmark_button()
             : nullptr;
}

// GetBookmarkButton() depends on this type: with another toolbar class it would return null and
// the star would never update.
std::unique_ptr<ToolbarView> PelvaBrowserView::CreateToolbar() {
  return std::make_unique<PelvaToolbarView>(browser(), this);
}
