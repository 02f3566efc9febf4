/*
 * Maps a click's button and modifier keys to a disposition by testing them in order of precedence.
 */
#include "ui/base/window_open_disposition.h"

namespace ui {

WindowOpenDisposition DispositionFromClick(
    bool middle_button,
    bool alt_key,
    bool ctrl_key,
    bool meta_key,
    bool shift_key,
    WindowOpenDisposition disposition_for_current_tab) {
  if (middle_button || meta_key) {
    if (shift_key) {
      return WindowOpenDisposition::NEW_FOREGROUND_TAB;
    }
    // Alt counts only together with meta: a middle click with alt alone still gives a background
    // tab.
    return alt_key && meta_key ? kCommandOptionClickDisposition
                               : WindowOpenDisposition::NEW_BACKGROUND_TAB;
  }
  if (shift_key) {
    return WindowOpenDisposition::NEW_WINDOW;
  }
  // Reached only without shift, so Shift+Alt opens a window.
  if (alt_key) {
    return WindowOpenDisposition::SAVE_TO_DISK;
  }
  return disposition_for_current_tab;
}

}  // namespace ui
