// What a finished navigation reports to the observers of its tab: the frame
// it ran in, whether it stayed in the document, and how it ended.
//
//   void DidFinishNavigation(content::NavigationHandle* handle) override {
//     if (handle->IsInMainFrame() && handle->HasCommitted()) ...
//   }
//
// Threading: the UI thread; the handle lives only for the call.

#ifndef STANDIN_CONTENT_PUBLIC_BROWSER_NAVIGATION_HANDLE_H_
#define STANDIN_CONTENT_PUBLIC_BROWSER_NAVIGATION_HANDLE_H_

#include "url/gurl.h"

namespace content {

class WebContents;

class NavigationHandle {
 public:
  virtual ~NavigationHandle() = default;

  virtual WebContents* GetWebContents() = 0;
  virtual const GURL& GetURL() = 0;
  // The main frame of any of the tab's frame trees (a prerendered page's
  // too), not only the primary one.
  virtual bool IsInMainFrame() const = 0;
  virtual bool IsInPrimaryMainFrame() const = 0;
  virtual bool IsSameDocument() const = 0;
  // Committed as a page or as an error page.
  virtual bool HasCommitted() const = 0;
  virtual bool IsErrorPage() const = 0;
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_BROWSER_NAVIGATION_HANDLE_H_
