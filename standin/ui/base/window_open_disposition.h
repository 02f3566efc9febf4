// Where a URL opened from a page goes, with the platform's values.
//
// Plain values; any thread.

#ifndef STANDIN_UI_BASE_WINDOW_OPEN_DISPOSITION_H_
#define STANDIN_UI_BASE_WINDOW_OPEN_DISPOSITION_H_

enum class WindowOpenDisposition {
  UNKNOWN = 0,
  CURRENT_TAB = 1,
  SINGLETON_TAB = 2,
  NEW_FOREGROUND_TAB = 3,
  NEW_BACKGROUND_TAB = 4,
  NEW_POPUP = 5,
  NEW_WINDOW = 6,
  SAVE_TO_DISK = 7,
  OFF_THE_RECORD = 8,
  IGNORE_ACTION = 9,
  SWITCH_TO_TAB = 10,
  NEW_PICTURE_IN_PICTURE = 11,
};

namespace ui {

// The platform's disposition of a Command-Option click that is no
// Command-Shift one; nothing here opens it.
inline constexpr WindowOpenDisposition kCommandOptionClickDisposition =
    static_cast<WindowOpenDisposition>(12);

// The disposition of a click on a link with these keys held, as on macOS:
// Command (or the middle button) opens a tab, in front with Shift;
// Command-Option gives kCommandOptionClickDisposition; Shift alone a
// window; Option alone saves the target. Control is not read.
WindowOpenDisposition DispositionFromClick(
    bool middle_button,
    bool alt_key,
    bool ctrl_key,
    bool meta_key,
    bool shift_key,
    WindowOpenDisposition disposition_for_current_tab =
        WindowOpenDisposition::CURRENT_TAB);

}  // namespace ui

#endif  // STANDIN_UI_BASE_WINDOW_OPEN_DISPOSITION_H_
