// Watches the input events of one window before they are handled: the
// observer hears each event of the asked types that the window receives.
//
//   monitor_ = views::EventMonitor::CreateWindowMonitor(
//       this, widget->GetNativeWindow(),
//       {ui::EventType::kMousePressed, ui::EventType::kKeyReleased});
//
// The monitor stops when destroyed, or when its window goes. Threading: the
// UI thread.

#ifndef STANDIN_UI_VIEWS_EVENT_MONITOR_H_
#define STANDIN_UI_VIEWS_EVENT_MONITOR_H_

#include <memory>
#include <set>

#include "ui/events/event_constants.h"
#include "ui/gfx/native_widget_types.h"

namespace ui {
class EventObserver;
}

namespace views {

class EventMonitor {
 public:
  virtual ~EventMonitor() = default;

  // `observer` outlives the monitor. Null for a window that is not a live
  // widget's.
  static std::unique_ptr<EventMonitor> CreateWindowMonitor(
      ui::EventObserver* observer,
      gfx::NativeWindow target_window,
      const std::set<ui::EventType>& types);
};

}  // namespace views

#endif  // STANDIN_UI_VIEWS_EVENT_MONITOR_H_
