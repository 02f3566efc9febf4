// Message ids of the native UI's localized texts used by the stand-in.

#ifndef STANDIN_UI_STRINGS_GRIT_UI_STRINGS_H_
#define STANDIN_UI_STRINGS_GRIT_UI_STRINGS_H_

// What a screen reader calls a separator between controls.
inline constexpr int IDS_APP_ACCNAME_SEPARATOR = 11498;

#endif  // STANDIN_UI_STRINGS_GRIT_UI_STRINGS_H_
