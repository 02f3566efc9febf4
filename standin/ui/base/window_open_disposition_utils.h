// Where a click opens a page, from the click's modifier flags.
//
//   WindowOpenDisposition where = ui::DispositionFromEventFlags(flags);
//
// Plain functions; any thread.

#ifndef STANDIN_UI_BASE_WINDOW_OPEN_DISPOSITION_UTILS_H_
#define STANDIN_UI_BASE_WINDOW_OPEN_DISPOSITION_UTILS_H_

#include "ui/base/window_open_disposition.h"
#include "ui/events/event_constants.h"

namespace ui {

// A middle click or Command: a new tab, in the foreground with Shift, else
// behind; Shift alone: a new window; otherwise `disposition`.
inline WindowOpenDisposition DispositionFromEventFlags(
    int event_flags,
    WindowOpenDisposition disposition = WindowOpenDisposition::CURRENT_TAB) {
  const bool shift = event_flags & EF_SHIFT_DOWN;
  if (event_flags & (EF_MIDDLE_MOUSE_BUTTON | EF_COMMAND_DOWN)) {
    return shift ? WindowOpenDisposition::NEW_FOREGROUND_TAB
                 : WindowOpenDisposition::NEW_BACKGROUND_TAB;
  }
  return shift ? WindowOpenDisposition::NEW_WINDOW : disposition;
}

}  // namespace ui

#endif  // STANDIN_UI_BASE_WINDOW_OPEN_DISPOSITION_UTILS_H_
