// What a finished navigation reports to the observers of its tab: the frame
// it ran in, whether it stayed in the document, and how it ended.
//
//   void DidFinishNavigation(content::NavigationHandle* handle) override {
//     if (handle->IsInMainFrame() && handle->HasCommitted()) ...
//   }
//
// Throttles see the navigation while it runs: its entry, frame, referrer,
// initiator, transition and redirect chain. The defaults are those of a
// browser-initiated navigation without an entry.
//
// Threading: the UI thread; the handle lives as long as its navigation.

#ifndef STANDIN_CONTENT_PUBLIC_BROWSER_NAVIGATION_HANDLE_H_
#define STANDIN_CONTENT_PUBLIC_BROWSER_NAVIGATION_HANDLE_H_

#include <optional>
#include <string>
#include <vector>

#include "content/public/browser/reload_type.h"
#include "net/http/http_response_headers.h"
#include "content/public/common/referrer.h"
#include "ui/base/page_transition_types.h"
#include "url/gurl.h"
#include "url/origin.h"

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

  // Unique in the process; never 0 for a navigation the platform runs.
  virtual int64_t GetNavigationId() const { return 0; }
  // The root of a fenced frame's tree (IsInMainFrame() is true for it too).
  virtual bool IsInFencedFrameTree() const { return false; }
  // The navigation turned into a download: it never commits.
  virtual bool IsDownload() const { return false; }

  // The unique id of the tab's entry the navigation loads into; 0 when it
  // has none.
  virtual int GetNavigationEntryId() const { return 0; }
  virtual int GetFrameTreeNodeId() const { return -1; }
  // NONE for a navigation that is no reload.
  virtual ReloadType GetReloadType() const { return ReloadType::NONE; }
  virtual const Referrer& GetReferrer() const;
  virtual const std::optional<url::Origin>& GetInitiatorOrigin() const;
  virtual bool IsRendererInitiated() const { return false; }
  virtual bool HasUserGesture() const { return false; }
  virtual ui::PageTransition GetPageTransition() const {
    return ui::PAGE_TRANSITION_LINK;
  }
  // Every URL the navigation went through, the current one last.
  virtual const std::vector<GURL>& GetRedirectChain() const;
  // The response's headers once it has arrived; null before and for none.
  virtual const net::HttpResponseHeaders* GetResponseHeaders() {
    return nullptr;
  }
  // net::OK unless the navigation ended with an error.
  virtual int GetNetErrorCode() const { return 0; }
  // For a submitted form with one text field: the form's URL with
  // "{searchTerms}" in that field's place, and the form's encoding; empty
  // otherwise.
  virtual const GURL& GetSearchableFormURL() const;
  virtual const std::string& GetSearchableFormEncoding() const;
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_BROWSER_NAVIGATION_HANDLE_H_
