// What a tab asks of the one that shows it (a browser window): closing it,
// and opening a URL.
//
// Threading: the UI thread.

#ifndef STANDIN_CONTENT_PUBLIC_BROWSER_WEB_CONTENTS_DELEGATE_H_
#define STANDIN_CONTENT_PUBLIC_BROWSER_WEB_CONTENTS_DELEGATE_H_

namespace content {

struct OpenURLParams;
class WebContents;

class WebContentsDelegate {
 public:
  // The page asked to close its tab (WebContents::Close()).
  virtual void CloseContents(WebContents* source) {}
  // The tab that shows the URL, or null when it opened nowhere.
  virtual WebContents* OpenURLFromTab(WebContents* source,
                                      const OpenURLParams& params) {
    return nullptr;
  }

 protected:
  virtual ~WebContentsDelegate() = default;
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_BROWSER_WEB_CONTENTS_DELEGATE_H_
