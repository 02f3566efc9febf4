/*
 * Builds the address of the help section on reporting a problem and opens it in a tab.
 */
#include "browser/ui/pelva_pages.h"

#include <string>

#include "app/pelva_help_center.h"
#include "content/public/browser/open_url_params.h"
#include "content/public/browser/web_contents.h"
#include "content/public/common/referrer.h"
#include "ui/base/page_transition_types.h"
#include "ui/base/window_open_disposition.h"
#include "url/gurl.h"

namespace pelva {

GURL GetReportProblemHelpURL() {
  return GURL(std::string(kHelpCenterURL) + kReportProblemHelpAnchor);
}

void OpenReportProblemHelpPage(content::WebContents* contents) {
  // The load is marked as the browser's own request, not the page's. The new-tab disposition
  // leaves the page in `contents` in place.
  contents->OpenURL(content::OpenURLParams(
      GetReportProblemHelpURL(), content::Referrer(),
      WindowOpenDisposition::NEW_FOREGROUND_TAB, ui::PAGE_TRANSITION_LINK,
      /*is_renderer_initiated=*/false));
}

}  // namespace pelva
