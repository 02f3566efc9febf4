/*
 * Turns each updater state into the fixed string the page compares against, so a renamed string
 * has to change on the page too.
 */
#include "chrome/browser/ui/webui/settings/about_handler.h"

#include "base/notreached.h"

namespace settings {

// static
std::string_view AboutHandler::UpdateStatusToString(
    VersionUpdater::Status status) {
  switch (status) {
    case VersionUpdater::CHECKING:
      return "checking";
    case VersionUpdater::UPDATING:
      return "updating";
    case VersionUpdater::NEARLY_UPDATED:
      return "nearly_updated";
    case VersionUpdater::UPDATED:
      return "updated";
    case VersionUpdater::FAILED:
      return "failed";
    case VersionUpdater::DISABLED:
      return "disabled";
  }
  // The switch has no default case, which lets the compiler warn about an enumerator without a
  // name.
  NOTREACHED();
}

}  // namespace settings
