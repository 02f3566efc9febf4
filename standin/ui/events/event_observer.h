// Who watches input events without handling them (an event monitor's
// observer).
//
//   void OnEvent(const ui::Event& event) override { ... }
//
// Threading: the UI thread.

#ifndef STANDIN_UI_EVENTS_EVENT_OBSERVER_H_
#define STANDIN_UI_EVENTS_EVENT_OBSERVER_H_

namespace ui {

class Event;

class EventObserver {
 public:
  virtual void OnEvent(const Event& event) = 0;

 protected:
  virtual ~EventObserver() = default;
};

}  // namespace ui

#endif  // STANDIN_UI_EVENTS_EVENT_OBSERVER_H_
