/*
 * Builds settings addresses and opens them in singleton tabs. The import page takes the same path
 * as the others, so an installed mapper applies to it too.
 */
#include "chrome/browser/ui/chrome_pages.h"

#include "base/metrics/user_metrics.h"
#include "chrome/browser/ui/singleton_tabs.h"
#include "chrome/common/webui_url_constants.h"

namespace chrome {

namespace {
SettingsSubPageMapper g_sub_page_mapper = nullptr;
}  // namespace

GURL GetSettingsUrl(std::string_view sub_page) {
  const std::string page =
      g_sub_page_mapper ? g_sub_page_mapper(sub_page) : std::string(sub_page);
  // Joined without a separator, as the base ends in a slash; an empty result gives the settings
  // root.
  return GURL(std::string(kChromeUISettingsURL) + page);
}

void SetSettingsSubPageMapper(SettingsSubPageMapper mapper) {
  g_sub_page_mapper = mapper;
}

void ShowImportDialog(Browser* browser) {
  base::RecordAction(base::UserMetricsAction("Import_ShowDlg"));
  ShowSingletonTab(browser, GetSettingsUrl(kImportDataSubPage));
}

void ShowSettingsSubPage(Browser* browser, std::string_view sub_page) {
  ShowSingletonTab(browser, GetSettingsUrl(sub_page));
}

}  // namespace chrome
