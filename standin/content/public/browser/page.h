// The document a tab's main frame shows, and what belongs to it alone; a
// new cross-document navigation of the main frame makes a new page.
//
//   void PrimaryPageChanged(content::Page& page) override { ... }
//
// Threading: the UI thread.

#ifndef STANDIN_CONTENT_PUBLIC_BROWSER_PAGE_H_
#define STANDIN_CONTENT_PUBLIC_BROWSER_PAGE_H_

#include "url/gurl.h"

namespace content {

class Page {
 public:
  explicit Page(const GURL& url) : url_(url) {}
  const GURL& GetMainDocumentURL() const { return url_; }

 private:
  GURL url_;
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_BROWSER_PAGE_H_
