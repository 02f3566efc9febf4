// Where a click with these event flags opens what it opens: a middle click
// or one with Command held opens a new tab (in the foreground with Shift),
// Shift alone a new window, anything else the current tab.
//
//   WindowOpenDisposition d = ui::DispositionFromEventFlags(event.flags());
//
// Threading: any.

#ifndef STANDIN_UI_BASE_WINDOW_OPEN_DISPOSITION_UTILS_H_
#define STANDIN_UI_BASE_WINDOW_OPEN_DISPOSITION_UTILS_H_

#include "ui/base/window_open_disposition.h"
#include "ui/events/event_constants.h"

namespace ui {

inline WindowOpenDisposition DispositionFromEventFlags(int event_flags) {
  const bool shift = event_flags & EF_SHIFT_DOWN;
  if ((event_flags & EF_MIDDLE_MOUSE_BUTTON) ||
      (event_flags & EF_COMMAND_DOWN)) {
    return shift ? WindowOpenDisposition::NEW_FOREGROUND_TAB
                 : WindowOpenDisposition::NEW_BACKGROUND_TAB;
  }
  if (shift) {
    return WindowOpenDisposition::NEW_WINDOW;
  }
  return WindowOpenDisposition::CURRENT_TAB;
}

}  // namespace ui

#endif  // STANDIN_UI_BASE_WINDOW_OPEN_DISPOSITION_UTILS_H_
