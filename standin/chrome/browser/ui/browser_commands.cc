/*
 * Carries out window-level commands on a Browser: closing it, and opening, restoring or
 * bookmarking its tabs. AddTabAt() is the shared path for new tabs, and RestoreTab() uses it both
 * for a single tab and for each tab of a reopened window. Restoring and bookmarking get their
 * service from the window's profile and do nothing when it has none.
 */
#include "chrome/browser/ui/browser_commands.h"

#include <memory>
#include <vector>

#include "base/functional/bind.h"
#include "base/metrics/user_metrics.h"
#include "chrome/browser/bookmarks/bookmark_model_factory.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/sessions/tab_restore_service_factory.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_window.h"
#include "chrome/browser/ui/tab_helpers.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/common/pref_names.h"
#include "chrome/common/webui_url_constants.h"
#include "components/bookmarks/browser/bookmark_model.h"
#include "components/prefs/pref_service.h"
#include "components/sessions/core/tab_restore_service.h"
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
  // Ownership moves to the strip below, so this pointer is kept for the caller, who must not
  // delete it.
  content::WebContents* raw = contents.get();
  // Attached before the load starts, so the helpers are in place for the tab's first navigation.
  TabHelpers::AttachTabHelpers(raw);
  raw->GetController().LoadURL(url.is_empty() ? GURL(kChromeUINewTabURL)
                                              : url);
  // ADD_FORCE_INDEX makes the strip honour `index` instead of choosing a position itself.
  browser->tab_strip_model()->InsertWebContentsAt(
      index, std::move(contents),
      ADD_FORCE_INDEX | (foreground ? ADD_ACTIVE : ADD_NONE), group);
  return raw;
}

void RestoreTab(Browser* browser) {
  sessions::TabRestoreService* service =
      TabRestoreServiceFactory::GetForProfile(browser->profile());
  if (!service) {
    return;
  }
  // Nothing is kept across runs here, so loading only marks it done.
  if (!service->IsLoaded()) {
    service->LoadTabsFromLastSession();
  }
  service->RestoreMostRecentEntry(base::BindOnce(
      [](Browser* browser, const sessions::TabRestoreService::Entry& entry) {
        // A closed tab goes back into the given window; any other entry gets a new normal window
        // on the same profile.
        if (entry.type == sessions::TabRestoreService::Entry::TAB) {
          AddTabAt(browser, entry.urls.front(), -1, /*foreground=*/true);
          return;
        }
        Browser* window = Browser::Create(Browser::CreateParams(
            Browser::TYPE_NORMAL, browser->profile(), /*user_gesture=*/true));
        for (size_t i = 0; i < entry.urls.size(); ++i) {
          // Appending keeps the saved order, and only the first tab is added in front: three
          // addresses pass true, false, false.
          AddTabAt(window, entry.urls[i], -1, /*foreground=*/i == 0);
        }
      },
      browser));
}

bool CanBookmarkAllTabs(const Browser* browser) {
  // With one tab or none the answer is false before the preference is read.
  return browser->tab_strip_model()->count() > 1 &&
         browser->profile()->GetPrefs()->GetBoolean(
             prefs::kEditBookmarksEnabled);
}

void BookmarkAllTabs(Browser* browser) {
  bookmarks::BookmarkModel* model =
      BookmarkModelFactory::GetForBrowserContext(browser->profile());
  if (!model) {
    return;
  }
  TabStripModel* tabs = browser->tab_strip_model();
  std::vector<GURL> urls;
  for (int i = 0; i < tabs->count(); ++i) {
    // The committed address is taken, so a navigation still pending in a tab is not what gets
    // bookmarked.
    urls.push_back(tabs->GetWebContentsAt(i)->GetLastCommittedURL());
  }
  model->AddFolderOfURLs(std::move(urls));
}

}  // namespace chrome
