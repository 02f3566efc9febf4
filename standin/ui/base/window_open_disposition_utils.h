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
// behind; Shift alone: a new window; otherwise `disposition`. Option and
// Control are not read.
inline WindowOpenDisposition DispositionFromEventFlags(
    int event_flags,
    WindowOpenDisposition disposition = WindowOpenDisposition::CURRENT_TAB) {
  return DispositionFromClick(
      /*middle_button=*/(event_flags & EF_MIDDLE_MOUSE_BUTTON) != 0,
      /*alt_key=*/false, /*ctrl_key=*/false,
      /*meta_key=*/(event_flags & EF_COMMAND_DOWN) != 0,
      /*shift_key=*/(event_flags & EF_SHIFT_DOWN) != 0, disposition);
}

}  // namespace ui

#endif  // STANDIN_UI_BASE_WINDOW_OPEN_DISPOSITION_UTILS_H_
