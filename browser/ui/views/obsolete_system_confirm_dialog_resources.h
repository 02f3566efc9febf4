// Message ids of the obsolete-system confirmation dialog; the English texts
// are listed in browser/CMakeLists.txt for the resource pack.

#ifndef BROWSER_UI_VIEWS_OBSOLETE_SYSTEM_CONFIRM_DIALOG_RESOURCES_H_
#define BROWSER_UI_VIEWS_OBSOLETE_SYSTEM_CONFIRM_DIALOG_RESOURCES_H_

inline constexpr int IDS_PELVA_OBSOLETE_SYSTEM_CONFIRM_DIALOG_TEXT = 59271;

#endif  // BROWSER_UI_VIEWS_OBSOLETE_SYSTEM_CONFIRM_DIALOG_RESOURCES_H_
