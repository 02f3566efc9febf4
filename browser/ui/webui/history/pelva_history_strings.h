// The strings the system's toolbar in the history page shows, added to the
// page's data source while the platform sets it up.
//
//   HistoryUI::SetDataSourceHook(&pelva::AddHistoryPageStrings);
//
// Threading: the UI thread.

#ifndef BROWSER_UI_WEBUI_HISTORY_PELVA_HISTORY_STRINGS_H_
#define BROWSER_UI_WEBUI_HISTORY_PELVA_HISTORY_STRINGS_H_

namespace content {
class WebUIDataSource;
}

inline constexpr int IDS_PVL_TOOLBAR_SETTINGS_TITLE = 6291;
inline constexpr int IDS_PVL_TOOLBAR_BOOKMARKS_TITLE = 1988;
inline constexpr int IDS_PVL_TOOLBAR_DOWNLOADS_TITLE = 59325;
inline constexpr int IDS_PVL_TOOLBAR_HISTORY_TITLE = 36154;

namespace pelva {

void AddHistoryPageStrings(content::WebUIDataSource* source);

}  // namespace pelva

#endif  // BROWSER_UI_WEBUI_HISTORY_PELVA_HISTORY_STRINGS_H_
