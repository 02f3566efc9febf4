/*
 * Pairs the four names the page's script looks up with their resource ids and adds them to the
 * caller's data source in a single AddLocalizedStrings call.
 */
#include "browser/ui/webui/history/pelva_history_strings.h"

#include "content/public/browser/web_ui_data_source.h"

namespace pelva {

void AddHistoryPageStrings(content::WebUIDataSource* source) {
  static constexpr webui::LocalizedString kStrings[] = {
      {"pvlToolbarSettingsTitle", IDS_PVL_TOOLBAR_SETTINGS_TITLE},
      {"pvlToolbarBookmarksTitle", IDS_PVL_TOOLBAR_BOOKMARKS_TITLE},
      {"pvlToolbarDownloadsTitle", IDS_PVL_TOOLBAR_DOWNLOADS_TITLE},
      {"pvlToolbarHistoryTitle", IDS_PVL_TOOLBAR_HISTORY_TITLE},
  };
  source->AddLocalizedStrings(kStrings);
}

}  // namespace pelva
