// Message ids of the location bar's text view; the English texts are listed
// in browser/CMakeLists.txt for the resource pack.

#ifndef BROWSER_UI_VIEWS_OMNIBOX_PELVA_OMNIBOX_VIEW_VIEWS_RESOURCES_H_
#define BROWSER_UI_VIEWS_OMNIBOX_PELVA_OMNIBOX_VIEW_VIEWS_RESOURCES_H_

inline constexpr int IDS_PELVA_OMNIBOX_COPY_CLEAN_LINK = 59195;

#endif  // BROWSER_UI_VIEWS_OMNIBOX_PELVA_OMNIBOX_VIEW_VIEWS_RESOURCES_H_
