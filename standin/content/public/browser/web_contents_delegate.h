// What a tab asks of the one that shows it (a browser window): closing it.
//
// Threading: the UI thread.

#ifndef STANDIN_CONTENT_PUBLIC_BROWSER_WEB_CONTENTS_DELEGATE_H_
#define STANDIN_CONTENT_PUBLIC_BROWSER_WEB_CONTENTS_DELEGATE_H_

namespace content {

class WebContents;

class WebContentsDelegate {
 public:
  // The page asked to close its tab (WebContents::Close()).
  virtual void CloseContents(WebContents* source) {}

 protected:
  virtual ~WebContentsDelegate() = default;
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_BROWSER_WEB_CONTENTS_DELEGATE_H_
