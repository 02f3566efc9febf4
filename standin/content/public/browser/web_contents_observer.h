// Hears about one tab: its frames' renderer frames coming and going,
// navigations and its destruction. Observe()
// switches the tab; the observer stops on its own when the tab dies.
//
//   class TabWatcher : public content::WebContentsObserver {
//     explicit TabWatcher(content::WebContents* c) : WebContentsObserver(c) {}
//     void DidFinishNavigation(content::NavigationHandle* h) override;
//   };
//
// Threading: the UI thread.

#ifndef STANDIN_CONTENT_PUBLIC_BROWSER_WEB_CONTENTS_OBSERVER_H_
#define STANDIN_CONTENT_PUBLIC_BROWSER_WEB_CONTENTS_OBSERVER_H_

#include "base/observer_list_types.h"
#include "content/public/browser/global_request_id.h"
#include "third_party/blink/public/mojom/loader/resource_load_info.mojom.h"

namespace content {

class Page;

class NavigationHandle;
class RenderFrameHost;
class WebContents;

class WebContentsObserver : public base::CheckedObserver {
 public:
  WebContentsObserver(const WebContentsObserver&) = delete;
  WebContentsObserver& operator=(const WebContentsObserver&) = delete;

  // A frame's renderer frame exists (a frame added to the tree).
  virtual void RenderFrameCreated(RenderFrameHost* render_frame_host) {}
  // A frame's renderer frame is gone; the host may be destroyed next.
  virtual void RenderFrameDeleted(RenderFrameHost* render_frame_host) {}
  // A frame tree node's host was replaced (a commit in a new renderer
  // frame); `old_host` may be null.
  virtual void RenderFrameHostChanged(RenderFrameHost* old_host,
                                      RenderFrameHost* new_host) {}
  // A navigation of one of the tab's frames began.
  virtual void DidStartNavigation(NavigationHandle* navigation_handle) {}
  // Before the navigation commits: the tab's last committed entry is still
  // the page it leaves.
  virtual void ReadyToCommitNavigation(NavigationHandle* navigation_handle) {}
  virtual void DidFinishNavigation(NavigationHandle* navigation_handle) {}
  // The main frame committed a new document: after the commit, before
  // DidFinishNavigation.
  virtual void PrimaryPageChanged(Page& page) {}
  // The tab stopped loading (its page and what the page loads).
  virtual void DidStopLoading() {}
  // A resource of one of the tab's frames finished loading.
  virtual void ResourceLoadComplete(
      RenderFrameHost* render_frame_host,
      const GlobalRequestID& request_id,
      const blink::mojom::ResourceLoadInfo& resource_load_info) {}
  // The tab is being destroyed; web_contents() is null afterwards.
  virtual void WebContentsDestroyed() {}

  // Null once the tab is gone.
  WebContents* web_contents() const { return web_contents_; }
  // Stops observing the current tab, then observes `contents` (may be null).
  void Observe(WebContents* contents);

 protected:
  // `contents` may be null.
  explicit WebContentsObserver(WebContents* contents = nullptr);
  ~WebContentsObserver() override;

 private:
  friend class WebContents;
  void ResetWebContents();

  WebContents* web_contents_ = nullptr;
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_BROWSER_WEB_CONTENTS_OBSERVER_H_
