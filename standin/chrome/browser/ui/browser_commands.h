// The platform's window commands that the system calls.
//
//   chrome::AddTabAt(browser, GURL(), -1, true);  // a new tab page in front
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_BROWSER_COMMANDS_H_
#define STANDIN_CHROME_BROWSER_UI_BROWSER_COMMANDS_H_

#include <optional>

#include "components/tab_groups/tab_group_id.h"
#include "url/gurl.h"

class Browser;

namespace content {
class WebContents;
}

namespace chrome {

// Records "CloseWindow" and asks the window to close.
void CloseWindow(Browser* browser);

// A new tab loading `url` (the new tab page when empty) at `index` (-1 for
// the end), in front when `foreground`, in `group`.
content::WebContents* AddTabAt(
    Browser* browser,
    const GURL& url,
    int index,
    bool foreground,
    std::optional<tab_groups::TabGroupId> group = std::nullopt);

// Reopens the profile's most recently closed entry: a tab at the end of
// `browser`, in front, or a closed window as a new window. Nothing without
// a tab-restore service or a closed entry.
void RestoreTab(Browser* browser);

// Whether the window's tabs may be bookmarked together: it holds more than
// one and the profile lets bookmarks be edited.
bool CanBookmarkAllTabs(const Browser* browser);
// The addresses of the window's tabs, in order, as one new bookmark folder.
void BookmarkAllTabs(Browser* browser);

}  // namespace chrome

#endif  // STANDIN_CHROME_BROWSER_UI_BROWSER_COMMANDS_H_
