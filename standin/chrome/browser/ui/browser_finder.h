// Finds the open window that shows a tab.
//
//   Browser* browser = chrome::FindBrowserWithTab(contents);
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_BROWSER_FINDER_H_
#define STANDIN_CHROME_BROWSER_UI_BROWSER_FINDER_H_

class Browser;
class Profile;

namespace content {
class WebContents;
}

namespace chrome {

// The listed window whose tab strip holds `contents`, or null.
Browser* FindBrowserWithTab(const content::WebContents* contents);

// The most recently active listed window showing `profile`'s pages, or null.
Browser* FindLastActiveWithProfile(Profile* profile);

}  // namespace chrome

#endif  // STANDIN_CHROME_BROWSER_UI_BROWSER_FINDER_H_
