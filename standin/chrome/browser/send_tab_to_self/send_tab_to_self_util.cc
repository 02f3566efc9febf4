/*
 * Decides from a tab's last committed URL and its browser context whether the entry point is
 * shown.
 */
#include "chrome/browser/send_tab_to_self/send_tab_to_self_util.h"

#include "content/public/browser/browser_context.h"
#include "content/public/browser/web_contents.h"
#include "url/gurl.h"

namespace send_tab_to_self {

bool ShouldDisplayEntryPoint(content::WebContents* contents) {
  if (!contents) {
    return false;
  }
  // A navigation that is still pending does not count.
  const GURL& url = contents->GetLastCommittedURL();
  return url.SchemeIsHTTPOrHTTPS() &&
         !contents->GetBrowserContext()->IsOffTheRecord();
}

}  // namespace send_tab_to_self
