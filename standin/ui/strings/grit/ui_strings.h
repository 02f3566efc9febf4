// Message ids of the toolkit's own texts; the English texts are listed in
// standin/ui/CMakeLists.txt for the resource pack.

#ifndef STANDIN_UI_STRINGS_GRIT_UI_STRINGS_H_
#define STANDIN_UI_STRINGS_GRIT_UI_STRINGS_H_

// The default labels of a dialog's buttons.
inline constexpr int IDS_APP_OK = 10901;
inline constexpr int IDS_APP_CANCEL = 10902;

// What a screen reader calls a separator between controls.
inline constexpr int IDS_APP_ACCNAME_SEPARATOR = 11498;

#endif  // STANDIN_UI_STRINGS_GRIT_UI_STRINGS_H_
