// The tab drags of the system's strips: with shared pinned tabs on, a drag
// that holds a pinned tab stays in its strip (a pinned tab is in every
// window already).
//
// Threading: the UI thread.

#ifndef BROWSER_UI_VIEWS_TABS_PELVA_TAB_DRAG_CONTROLLER_H_
#define BROWSER_UI_VIEWS_TABS_PELVA_TAB_DRAG_CONTROLLER_H_

#include <memory>
#include <vector>

#include "chrome/browser/ui/views/tabs/tab_drag_controller.h"

class PelvaTabDragController : public TabDragController {
 public:
  // The platform's drag code makes this one in place of its own.
  static std::unique_ptr<TabDragController> Create();

  // TabDragController:
  Liveness Init(TabDragContext* source_context,
                TabSlotView* source_view,
                const std::vector<TabSlotView*>& dragging_views,
                const gfx::Point& mouse_offset,
                int source_view_offset,
                ui::ListSelectionModel initial_selection_model,
                EventSource event_source) override;
};

#endif  // BROWSER_UI_VIEWS_TABS_PELVA_TAB_DRAG_CONTROLLER_H_
