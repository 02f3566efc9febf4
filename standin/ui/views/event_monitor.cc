/*
 * Ties an event observer's registration on a widget to the lifetime of a monitor object. The
 * factory resolves the native window to its widget and builds the monitor, whose constructor
 * registers the observer. The registration ends with the monitor or with the widget, whichever
 * goes first.
 */
#include "ui/views/event_monitor.h"

#include <utility>

#include "base/scoped_observation.h"
#include "ui/events/event_observer.h"
#include "ui/views/widget/widget.h"
#include "ui/views/widget/widget_observer.h"

namespace views {
namespace {

// Registered with its widget until it goes, or the widget does.
class WindowEventMonitor : public EventMonitor, public WidgetObserver {
 public:
  WindowEventMonitor(ui::EventObserver* observer,
                     Widget* widget,
                     std::set<ui::EventType> types)
      : observer_(observer), widget_(widget) {
    widget_->AddEventObserver(observer_, std::move(types));
    widget_observation_.Observe(widget_);
  }
  ~WindowEventMonitor() override {
    if (widget_) {
      widget_->RemoveEventObserver(observer_);
    }
  }

  // WidgetObserver:
  void OnWidgetDestroying(Widget* widget) override {
    // Both registrations are undone while the widget still exists; the null pointer then keeps the
    // destructor from touching it.
    widget_->RemoveEventObserver(observer_);
    widget_observation_.Reset();
    widget_ = nullptr;
  }

 private:
  ui::EventObserver* const observer_;
  Widget* widget_;
  base::ScopedObservation<Widget, WidgetObserver> widget_observation_{this};
};

}  // namespace

// static
std::unique_ptr<EventMonitor> EventMonitor::CreateWindowMonitor(
    ui::EventObserver* observer,
    gfx::NativeWindow target_window,
    const std::set<ui::EventType>& types) {
  Widget* widget = Widget::GetWidgetForNativeWindow(target_window);
  if (!widget) {
    return nullptr;
  }
  return std::make_unique<WindowEventMonitor>(observer, widget, types);
}

}  // namespace views
