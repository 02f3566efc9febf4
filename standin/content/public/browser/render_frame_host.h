// A frame of a tab and the document it shows. The stand-in's tabs have one
// frame, their primary main frame, made and destroyed with the tab; it shows
// the tab's last committed page.
//
//   content::RenderFrameHost* frame = contents->GetPrimaryMainFrame();
//   frame->GetLastCommittedOrigin();  // the committed page's origin
//   content::WebContents::FromRenderFrameHost(frame) == contents;  // true
//
// Threading: the UI thread.

#ifndef STANDIN_CONTENT_PUBLIC_BROWSER_RENDER_FRAME_HOST_H_
#define STANDIN_CONTENT_PUBLIC_BROWSER_RENDER_FRAME_HOST_H_

#include "url/gurl.h"
#include "url/origin.h"

namespace content {

class RenderProcessHost;
class WebContents;

class RenderFrameHost {
 public:
  RenderFrameHost(const RenderFrameHost&) = delete;
  RenderFrameHost& operator=(const RenderFrameHost&) = delete;
  ~RenderFrameHost();

  const GURL& GetLastCommittedURL() const;
  // Opaque before the first commit.
  const url::Origin& GetLastCommittedOrigin() const {
    return last_committed_origin_;
  }
  // Null for a tab made without a renderer.
  RenderProcessHost* GetProcess() const;
  // The frame has a renderer to talk to.
  bool IsRenderFrameLive() const { return GetProcess() != nullptr; }
  // Its document is the one the tab shows (always, for a primary main frame).
  bool IsActive() const { return true; }

 private:
  friend class NavigationController;
  friend class WebContents;
  explicit RenderFrameHost(WebContents* contents) : contents_(contents) {}

  WebContents* const contents_;
  url::Origin last_committed_origin_;
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_BROWSER_RENDER_FRAME_HOST_H_
