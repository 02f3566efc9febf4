// Message ids of the window-closing confirmation; the English texts are
// listed in browser/CMakeLists.txt for the resource pack.

#ifndef BROWSER_UI_VIEWS_WINDOW_CLOSING_CONFIRM_DIALOG_RESOURCES_H_
#define BROWSER_UI_VIEWS_WINDOW_CLOSING_CONFIRM_DIALOG_RESOURCES_H_

inline constexpr int IDS_PELVA_WINDOW_CLOSING_CONFIRM_DIALOG_OK_BUTTON = 59264;
inline constexpr int IDS_PELVA_WINDOW_CLOSING_CONFIRM_DIALOG_CANCEL_BUTTON =
    59265;
inline constexpr int IDS_PELVA_WINDOW_CLOSING_CONFIRM_DIALOG_HEADER = 59266;
// "$1" is the tab count in plain digits.
inline constexpr int IDS_PELVA_WINDOW_CLOSING_CONFIRM_DIALOG_BODY = 59267;
// The part of the body, from its "$1" on, that shows in semibold.
inline constexpr int IDS_PELVA_WINDOW_CLOSING_CONFIRM_DIALOG_TAB_COUNT = 59268;
inline constexpr int IDS_PELVA_WINDOW_CLOSING_CONFIRM_DIALOG_DONT_ASK_AGAIN =
    59269;

#endif  // BROWSER_UI_VIEWS_WINDOW_CLOSING_CONFIRM_DIALOG_RESOURCES_H_
