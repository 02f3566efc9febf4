#include "chrome/browser/ui/browser_commands.h"

#include <memory>

#include "base/metrics/user_metrics.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_window.h"
#include "chrome/browser/ui/tab_helpers.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/common/webui_url_constants.h"
#include "content/public/browser/web_contents.h"

namespace chrome {

void CloseWindow(Browser* browser) {
  base::RecordAction(base::UserMetricsAction("CloseWindow"));
  browser->window()->Close();
}

content::WebContents* AddTabAt(Browser* browser,
                               const GURL& url,
                               int index,
                               bool foreground,
                               std::optional<tab_groups::TabGroupId> group) {
  std::unique_ptr<content::WebContents> contents = content::WebContents::Create(
      content::WebContents::CreateParams(browser->profile(), FROM_HERE));
  content::WebContents* raw = contents.get();
  TabHelpers::AttachTabHelpers(raw);
  raw->GetController().LoadURL(url.is_empty() ? GURL(kChromeUINewTabURL)
                                              : url);
  browser->tab_strip_model()->InsertWebContentsAt(
      index, std::move(contents),
      ADD_FORCE_INDEX | (foreground ? ADD_ACTIVE : ADD_NONE), group);
  return raw;
}

}  // namespace chrome
