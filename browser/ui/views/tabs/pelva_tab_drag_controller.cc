/*
 * Lets the platform set the drag up, then forbids tearing off when shared pinned tabs are on for
 * the profile and a pinned tab is among the dragged views.
 */
#include "browser/ui/views/tabs/pelva_tab_drag_controller.h"

#include <utility>

#include "browser/ui/tabs/features.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/views/tabs/tab.h"
#include "chrome/browser/ui/views/tabs/tab_drag_context.h"
#include "chrome/browser/ui/views/tabs/tab_strip.h"

// static
std::unique_ptr<TabDragController> PelvaTabDragController::Create() {
  return std::make_unique<PelvaTabDragController>();
}

TabDragController::Liveness PelvaTabDragController::Init(
    TabDragContext* source_context,
    TabSlotView* source_view,
    const std::vector<TabSlotView*>& dragging_views,
    const gfx::Point& mouse_offset,
    int source_view_offset,
    ui::ListSelectionModel initial_selection_model,
    EventSource event_source) {
  // After kDeleted this object no longer exists, so the result goes straight back and no member is
  // touched.
  if (TabDragController::Init(source_context, source_view, dragging_views,
                              mouse_offset, source_view_offset,
                              std::move(initial_selection_model),
                              event_source) == Liveness::kDeleted) {
    return Liveness::kDeleted;
  }
  Browser* browser = source_context->tab_strip()->GetBrowser();
  // Without a browser, a profile or the setting, the platform's detach behavior stays as it is.
  if (!browser || !browser->profile() ||
      !tabs::features::IsSharedPinnedTabsOn(browser->profile())) {
    return Liveness::kAlive;
  }
  for (TabSlotView* view : dragging_views) {
    // Group headers are not tabs for dragging.
    if (view->GetTabSlotViewType() != TabSlotView::ViewType::kTab ||
        !view->IsA(Tab::MetaData())) {
      continue;
    }
    // One pinned tab decides for the whole drag: a pinned and an unpinned tab dragged together
    // both stay, so the search ends at the first.
    if (static_cast<Tab*>(view)->data().pinned) {
      set_detach_behavior(NOT_DETACHABLE);
      break;
    }
  }
  return Liveness::kAlive;
}
