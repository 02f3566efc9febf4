// Pages of the product that the browser opens itself.
//
// Threading: the UI thread.

#ifndef BROWSER_UI_PELVA_PAGES_H_
#define BROWSER_UI_PELVA_PAGES_H_

#include "url/gurl.h"

namespace content {
class WebContents;
}

namespace pelva {

// The help centre's page for reporting a problem with a site.
GURL GetReportProblemHelpURL();

// The help page's report-a-problem section in a new foreground tab, opened
// from `contents` (a link, no referrer).
void OpenReportProblemHelpPage(content::WebContents* contents);

}  // namespace pelva

#endif  // BROWSER_UI_PELVA_PAGES_H_
