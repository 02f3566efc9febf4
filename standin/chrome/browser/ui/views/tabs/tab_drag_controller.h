// A drag of one or more tabs: it moves them within their strip and, when
// the drag goes past the strip and the drag may detach, tears them off into
// a new window of the same profile.
//
//   auto drag = TabDragController::Create();
//   if (drag->Init(context, source, views, offset, 0, selection,
//                  TabDragController::EventSource::kMouse) ==
//       TabDragController::Liveness::kAlive) {
//     context->SetDragController(std::move(drag));
//   }
//   context->drag_controller()->Drag(gfx::Point(10, 200));  // torn off
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_VIEWS_TABS_TAB_DRAG_CONTROLLER_H_
#define STANDIN_CHROME_BROWSER_UI_VIEWS_TABS_TAB_DRAG_CONTROLLER_H_

#include <memory>
#include <vector>

#include "ui/base/models/list_selection_model.h"
#include "ui/gfx/geometry/point.h"

class Browser;
class TabDragContext;
class TabSlotView;

class TabDragController {
 public:
  enum class Liveness { kAlive, kDeleted };
  enum class EventSource { kMouse, kTouch };
  enum DetachBehavior { DETACHABLE, NOT_DETACHABLE };

  // How far past the strip's top or bottom a drag goes before it detaches.
  static constexpr int kVerticalDetachMagnetism = 15;

  // The embedder's controller in place of the platform's; none: the
  // platform's.
  using Factory = std::unique_ptr<TabDragController> (*)();
  static void SetFactory(Factory factory);
  static std::unique_ptr<TabDragController> Create();

  TabDragController();
  TabDragController(const TabDragController&) = delete;
  TabDragController& operator=(const TabDragController&) = delete;
  virtual ~TabDragController();

  // Starts the drag of `dragging_views` (in strip order) from
  // `source_context`, pressed on `source_view`. `source_context` outlives
  // the drag.
  virtual Liveness Init(TabDragContext* source_context,
                        TabSlotView* source_view,
                        const std::vector<TabSlotView*>& dragging_views,
                        const gfx::Point& mouse_offset,
                        int source_view_offset,
                        ui::ListSelectionModel initial_selection_model,
                        EventSource event_source);

  // The drag reached `point` (in the source strip's coordinates).
  void Drag(const gfx::Point& point);

  DetachBehavior detach_behavior() const { return detach_behavior_; }
  TabDragContext* source_context() const { return source_context_; }
  // The window the tabs were torn off into; null while they are in their
  // strip.
  Browser* torn_off_browser() const { return torn_off_browser_; }

 protected:
  void set_detach_behavior(DetachBehavior behavior) {
    detach_behavior_ = behavior;
  }

 private:
  void Detach();

  TabDragContext* source_context_ = nullptr;
  std::vector<TabSlotView*> dragged_views_;
  DetachBehavior detach_behavior_ = DETACHABLE;
  Browser* torn_off_browser_ = nullptr;
};

#endif  // STANDIN_CHROME_BROWSER_UI_VIEWS_TABS_TAB_DRAG_CONTROLLER_H_
