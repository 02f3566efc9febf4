/*
 * Ends a tab cycle on the first event that calls for it. Window events and widget notifications
 * meet in one stop step, which ends the watching, clears the cycle and then lets the view destroy
 * the handler. A flag shared with the destructor keeps the cycle from being ended twice.
 */
#include "browser/ui/views/frame/tab_cycle_event_handler.h"

#include "base/check.h"
#include "browser/ui/views/frame/pelva_browser_view.h"
#include "ui/events/event.h"
#include "ui/events/keycodes/keyboard_codes.h"
#include "ui/views/event_monitor.h"

TabCycleEventHandler::TabCycleEventHandler(PelvaBrowserView* browser_view)
    : browser_view_(browser_view) {
  views::Widget* widget = browser_view_->GetWidget();
  CHECK(widget);
  // Without a native window there is no monitor, and only the widget's closing or deactivation can
  // stop the cycle.
  if (gfx::NativeWindow window = widget->GetNativeWindow()) {
    monitor_ = views::EventMonitor::CreateWindowMonitor(
        this, window,
        {ui::EventType::kMousePressed, ui::EventType::kKeyReleased});
  }
  widget_observation_.Observe(widget);
}

TabCycleEventHandler::~TabCycleEventHandler() {
  // Destroyed by the view before the cycle ended: end it here, and leave
  // the destroying to the view.
  if (!stopped_) {
    stopped_ = true;
    EndWatching();
  }
}

void TabCycleEventHandler::OnEvent(const ui::Event& event) {
  // Testing the type before AsKeyEvent keeps mouse events from being read as key events.
  if (event.type() == ui::EventType::kMousePressed ||
      (event.type() == ui::EventType::kKeyReleased &&
       event.AsKeyEvent()->key_code() == ui::VKEY_CONTROL)) {
    Stop();
  }
}

void TabCycleEventHandler::OnWidgetClosing(views::Widget* widget) {
  Stop();
}

void TabCycleEventHandler::OnWidgetActivationChanged(views::Widget* widget,
                                                     bool active) {
  if (!active) {
    Stop();
  }
}

void TabCycleEventHandler::Stop() {
  if (stopped_) {
    return;
  }
  // Set before the view destroys this handler, so the destructor finds the cycle already ended and
  // skips its own clean-up.
  stopped_ = true;
  EndWatching();
  // Destroys this handler: nothing may follow.
  browser_view_->OnTabCycleEnded(this);
}

void TabCycleEventHandler::EndWatching() {
  monitor_.reset();
  widget_observation_.Reset();
  browser_view_->ClearTabCycle();
}
