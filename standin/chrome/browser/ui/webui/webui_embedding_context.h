// Which browser window embeds a WebUI page that is not one of its tabs (a
// bubble's page): the embedder records it on the page's web contents.
//
//   webui::SetBrowserWindowInterface(bubble_contents, browser);
//   Browser* browser = webui::GetBrowserWindowInterface(bubble_contents);
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_WEBUI_WEBUI_EMBEDDING_CONTEXT_H_
#define STANDIN_CHROME_BROWSER_UI_WEBUI_WEBUI_EMBEDDING_CONTEXT_H_

class Browser;

namespace content {
class WebContents;
}

namespace webui {

// Null `browser` forgets it. The record does not keep the browser alive; it
// reads null once the browser is gone.
void SetBrowserWindowInterface(content::WebContents* contents,
                               Browser* browser);
// The embedding browser; for a tab's contents, the tab's browser.
Browser* GetBrowserWindowInterface(content::WebContents* contents);

}  // namespace webui

#endif  // STANDIN_CHROME_BROWSER_UI_WEBUI_WEBUI_EMBEDDING_CONTEXT_H_
