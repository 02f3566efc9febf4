// Message ids of the text-recognition dialog; the English texts are listed
// in browser/CMakeLists.txt for the resource pack.

#ifndef BROWSER_UI_VIEWS_TEXT_RECOGNITION_DIALOG_RESOURCES_H_
#define BROWSER_UI_VIEWS_TEXT_RECOGNITION_DIALOG_RESOURCES_H_

inline constexpr int IDS_PELVA_TEXT_RECOGNITION_DIALOG_OK_BUTTON = 41501;

#endif  // BROWSER_UI_VIEWS_TEXT_RECOGNITION_DIALOG_RESOURCES_H_
