// Where a URL opened from a page goes.
//
// Plain values; any thread.

#ifndef STANDIN_UI_BASE_WINDOW_OPEN_DISPOSITION_H_
#define STANDIN_UI_BASE_WINDOW_OPEN_DISPOSITION_H_

enum class WindowOpenDisposition {
  UNKNOWN,
  CURRENT_TAB,
  NEW_FOREGROUND_TAB,
  NEW_BACKGROUND_TAB,
  NEW_WINDOW,
};

#endif  // STANDIN_UI_BASE_WINDOW_OPEN_DISPOSITION_H_
