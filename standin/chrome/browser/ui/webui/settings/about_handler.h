// The About page's handler: the names under which it sends the updater's
// states to the page.
//
//   FireWebUIListener("update-status-changed",
//                     settings::AboutHandler::UpdateStatusToString(status));
//
// Threading: UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_WEBUI_SETTINGS_ABOUT_HANDLER_H_
#define STANDIN_CHROME_BROWSER_UI_WEBUI_SETTINGS_ABOUT_HANDLER_H_

#include <string_view>

#include "chrome/browser/ui/webui/help/version_updater.h"

namespace settings {

class AboutHandler {
 public:
  // "checking", "updating", "nearly_updated", "updated", "failed" or
  // "disabled".
  static std::string_view UpdateStatusToString(VersionUpdater::Status status);
};

}  // namespace settings

#endif  // STANDIN_CHROME_BROWSER_UI_WEBUI_SETTINGS_ABOUT_HANDLER_H_
