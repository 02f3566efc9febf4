// One frame of a tab's frame tree in the browser: its parent, its node, its
// renderer frame (live or not), the frame's associated interfaces on the
// renderer's side and the WebUI of an internal page it shows. Owned by its tab's contents; a subframe dies with its
// parent.
//
//   content::RenderFrameHost* main = contents->GetPrimaryMainFrame();
//   content::WebContents::FromRenderFrameHost(main) == contents;  // true
//
// Threading: the UI thread.

#ifndef STANDIN_CONTENT_PUBLIC_BROWSER_RENDER_FRAME_HOST_H_
#define STANDIN_CONTENT_PUBLIC_BROWSER_RENDER_FRAME_HOST_H_

#include <memory>
#include <vector>

#include "base/functional/callback.h"
#include "content/public/browser/global_routing_id.h"
#include "mojo/public/cpp/bindings/remote.h"
#include "services/network/public/mojom/url_loader_factory.mojom.h"
#include "third_party/blink/public/common/associated_interfaces/associated_interface_provider.h"
#include "third_party/skia/include/core/SkBitmap.h"
#include "url/gurl.h"
#include "url/origin.h"

namespace content {

class BrowserContext;
class RenderProcessHost;
class WebContents;
class WebUI;

class RenderFrameHost {
 public:
  RenderFrameHost(const RenderFrameHost&) = delete;
  RenderFrameHost& operator=(const RenderFrameHost&) = delete;
  ~RenderFrameHost();

  // Null for a main frame.
  RenderFrameHost* GetParent() const { return parent_; }
  // The renderer's frame exists (it may not yet, or no longer).
  bool IsRenderFrameLive() const { return live_; }
  int GetFrameTreeNodeId() const { return frame_tree_node_id_; }
  BrowserContext* GetBrowserContext() const;
  // The tab's renderer; null for a tab made without one.
  RenderProcessHost* GetProcess() const;
  const GURL& GetLastCommittedURL() const { return last_committed_url_; }
  // Opaque before the first commit.
  url::Origin GetLastCommittedOrigin() const {
    return url::Origin::Create(last_committed_url_);
  }
  // Its document is the one the tab shows; false while it waits in the
  // back-forward cache or for its deletion (the stand-in only marks it so).
  bool IsActive() const { return active_; }
  // The internal page's WebUI; null for other pages.
  WebUI* GetWebUI() const { return web_ui_; }
  blink::AssociatedInterfaceProvider* GetRemoteAssociatedInterfaces() {
    return &remote_associated_interfaces_;
  }
  // What the committed document loads its subresources through, as its
  // renderer was given it at commit (the embedder's proxies included);
  // null before a navigation through the network commits.
  network::mojom::URLLoaderFactory* GetSubresourceFactoryForTesting() {
    return subresource_factory_.is_bound() ? subresource_factory_.get()
                                           : nullptr;
  }

  // A frame by its global id: its process's id (0 for a tab without a
  // renderer) and its routing id. Null when no live tab holds it.
  static RenderFrameHost* FromID(const GlobalRenderFrameHostId& id);
  static RenderFrameHost* FromID(int process_id, int routing_id);
  int GetRoutingID() const { return frame_tree_node_id_; }
  GlobalRenderFrameHostId GetGlobalId() const;
  // The main frame of the tab's frame tree (no frame here embeds another
  // tab's page).
  RenderFrameHost* GetOutermostMainFrame();
  // The renderer answers later, on the current sequence, with the image
  // under the point; an empty bitmap where there is none. The answer comes
  // even when the frame has gone by then.
  using ImageCallback = base::OnceCallback<void(const SkBitmap&)>;
  void GetImageAt(int x, int y, ImageCallback callback);

  // Whether the frame has transient user activation as the browser records
  // it from the renderer's input; not consumed by asking.
  bool HasTransientUserActivation() const {
    return transient_user_activation_;
  }

 private:
  friend class NavigationController;
  friend class NavigationRequest;
  friend class PageLoad;
  friend class WebContents;
  friend class WebContentsTester;

  RenderFrameHost(WebContents* contents,
                  RenderFrameHost* parent,
                  int frame_tree_node_id);

  WebContents* const contents_;
  RenderFrameHost* const parent_;
  const int frame_tree_node_id_;
  bool live_ = true;
  bool active_ = true;
  GURL last_committed_url_;
  WebUI* web_ui_ = nullptr;
  blink::AssociatedInterfaceProvider remote_associated_interfaces_;
  mojo::Remote<network::mojom::URLLoaderFactory> subresource_factory_;
  std::vector<std::unique_ptr<RenderFrameHost>> children_;
  // What the page shows under each point (WebContentsTester).
  std::vector<std::pair<std::pair<int, int>, SkBitmap>> images_at_;
  bool transient_user_activation_ = false;
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_BROWSER_RENDER_FRAME_HOST_H_
