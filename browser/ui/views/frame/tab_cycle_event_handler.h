// Watches a window while its tabs are cycled in order of last use, and ends
// the cycle when the Control key is released, the mouse is pressed, or the
// window closes or stops being active. Other keys, and the window becoming
// active, change nothing.
//
//   tab_cycle_handler_ = std::make_unique<TabCycleEventHandler>(this);
//
// It watches the window's events through a monitor when the window has a
// native window, and the widget in any case. Ending the cycle stops both
// and has the view destroy this handler; a handler that its view destroys
// first ends the cycle without being destroyed a second time.
//
// Owned by the view while the cycle runs. Threading: the UI thread.

#ifndef BROWSER_UI_VIEWS_FRAME_TAB_CYCLE_EVENT_HANDLER_H_
#define BROWSER_UI_VIEWS_FRAME_TAB_CYCLE_EVENT_HANDLER_H_

#include <memory>

#include "base/scoped_observation.h"
#include "ui/events/event_observer.h"
#include "ui/views/widget/widget.h"
#include "ui/views/widget/widget_observer.h"

class PelvaBrowserView;

namespace views {
class EventMonitor;
}

class TabCycleEventHandler : public ui::EventObserver,
                             public views::WidgetObserver {
 public:
  // `browser_view` owns the handler. REQUIRES: the view is in a widget.
  explicit TabCycleEventHandler(PelvaBrowserView* browser_view);
  TabCycleEventHandler(const TabCycleEventHandler&) = delete;
  TabCycleEventHandler& operator=(const TabCycleEventHandler&) = delete;
  ~TabCycleEventHandler() override;

  // Whether the window's events are watched (it has a native window).
  bool has_monitor() const { return !!monitor_; }

  // ui::EventObserver:
  void OnEvent(const ui::Event& event) override;

  // views::WidgetObserver:
  void OnWidgetClosing(views::Widget* widget) override;
  void OnWidgetActivationChanged(views::Widget* widget, bool active) override;

 private:
  // Ends the cycle once; the view then destroys this handler.
  void Stop();
  // Stops watching and clears the strip's cycle.
  void EndWatching();

  PelvaBrowserView* const browser_view_;
  std::unique_ptr<views::EventMonitor> monitor_;
  // Apart from the monitor, which a window without a native one never has.
  bool stopped_ = false;
  base::ScopedObservation<views::Widget, views::WidgetObserver>
      widget_observation_{this};
};

#endif  // BROWSER_UI_VIEWS_FRAME_TAB_CYCLE_EVENT_HANDLER_H_
