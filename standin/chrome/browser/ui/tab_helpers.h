// The per-tab set-up the browser runs on every new tab before it loads: the
// platform's own per-tab objects (the favicon driver, the page-load
// follower, the infobar manager), then the embedder's.
//
//   TabHelpers::SetEmbedderHook(&AttachMyTabHelpers);
//   TabHelpers::AttachTabHelpers(contents);
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_TAB_HELPERS_H_
#define STANDIN_CHROME_BROWSER_UI_TAB_HELPERS_H_

namespace content {
class WebContents;
}

class TabHelpers {
 public:
  TabHelpers() = delete;

  // Runs once per tab: a second call for the same tab finds its objects and
  // adds none.
  static void AttachTabHelpers(content::WebContents* contents);

  // Called after the platform's objects are attached; null removes.
  using EmbedderHook = void (*)(content::WebContents* contents);
  static void SetEmbedderHook(EmbedderHook hook);
};

#endif  // STANDIN_CHROME_BROWSER_UI_TAB_HELPERS_H_
