// An input event as a button's pressed callback sees it: its flags.
//
//   ui::Event event(ui::EF_COMMAND_DOWN);
//
// Copyable. Threading: the UI thread.

#ifndef STANDIN_UI_EVENTS_EVENT_H_
#define STANDIN_UI_EVENTS_EVENT_H_

#include "ui/events/event_constants.h"

namespace ui {

class Event {
 public:
  explicit Event(int flags = EF_NONE) : flags_(flags) {}
  int flags() const { return flags_; }

 private:
  int flags_;
};

}  // namespace ui

#endif  // STANDIN_UI_EVENTS_EVENT_H_
