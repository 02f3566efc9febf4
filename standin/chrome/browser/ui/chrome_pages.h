// Addresses of the platform's pages that commands open.
//
//   chrome::ShowSingletonTab(browser,
//                            chrome::GetSettingsUrl(chrome::kSyncSetupSubPage));
//
// An embedder that moves a settings sub-page installs a mapper once, at
// start-up (SetSettingsSubPageMapper).
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_CHROME_PAGES_H_
#define STANDIN_CHROME_BROWSER_UI_CHROME_PAGES_H_

#include <string>
#include <string_view>

#include "url/gurl.h"

class Browser;

namespace chrome {

// The import-data settings page, as the import command opens it: recorded
// as "Import_ShowDlg", shown in a singleton tab of `browser`.
void ShowImportDialog(Browser* browser);

// The settings page's `sub_page` in a singleton tab of `browser`.
void ShowSettingsSubPage(Browser* browser, std::string_view sub_page);

// "chrome://settings/" followed by `sub_page` (as the mapper gives it).
GURL GetSettingsUrl(std::string_view sub_page);

// The sub-page to show for the one asked for; null restores the identity.
using SettingsSubPageMapper = std::string (*)(std::string_view sub_page);
void SetSettingsSubPageMapper(SettingsSubPageMapper mapper);

}  // namespace chrome

#endif  // STANDIN_CHROME_BROWSER_UI_CHROME_PAGES_H_
