// The stand-in renderer's load of a page in a tab: the main-frame navigation
// (through the navigation factory the browser client builds), then, once a
// document commits, every subresource its HTML names, requested through the
// frame's own subresource factory (the one the browser client's proxies
// wrap) with its resource type, the frame's origin as initiator and the
// document as referrer. An <iframe> or <frame> is a new sub-frame of the tab
// and a sub-frame navigation, its document loaded alike, down to
// kMaxFrameDepth and up to kMaxSubFrames in all. No script runs and nothing
// is laid out.
//
//   content::PageLoad load(contents, client);
//   load.Start(GURL("http://news.test/"), run_loop.QuitClosure());
//   // done: load.main_frame_error() is net::OK once the page committed.
//
// Each body is read to its end and dropped. Every request has ended when
// `done` runs. Threading: the UI thread; the tab and the client outlive the
// load, and the load must go before the tab.

#ifndef STANDIN_CONTENT_RENDERER_PAGE_LOAD_H_
#define STANDIN_CONTENT_RENDERER_PAGE_LOAD_H_

#include <memory>
#include <vector>

#include "base/functional/callback.h"
#include "base/memory/weak_ptr.h"
#include "content/browser/renderer_host/navigation_request.h"
#include "url/gurl.h"

namespace content {

class ContentBrowserClient;
class RenderFrameHost;
class WebContents;

class PageLoad {
 public:
  // The main frame is at depth 0; a frame deeper than this is neither made
  // nor navigated (its element is skipped like one that fetches nothing).
  static constexpr int kMaxFrameDepth = 3;
  // Sub-frames of the whole page, at any depth, as browsers bound them: a
  // page that names itself in many frames would otherwise load it
  // exponentially often. Frames past it are skipped alike.
  static constexpr int kMaxSubFrames = 1000;

  PageLoad(WebContents* contents, ContentBrowserClient* client);
  PageLoad(const PageLoad&) = delete;
  PageLoad& operator=(const PageLoad&) = delete;
  ~PageLoad();

  // Loads the navigations and subresources on the network `bind` binds
  // instead of the tab's default storage partition. Before Start().
  void set_bind_network_factory(NavigationRequest::BindNetworkFactory bind) {
    bind_network_factory_ = std::move(bind);
  }

  // REQUIRES: not started before. `done` runs (posted) once the main frame
  // has failed, or it and everything its documents named have ended.
  void Start(const GURL& url, base::OnceClosure done);

  // net::OK when the main frame committed; its error otherwise. Meaningful
  // once `done` ran.
  int main_frame_error() const { return main_frame_error_; }

 private:
  class SubresourceLoad;

  void Navigate(RenderFrameHost* parent, const GURL& url, int depth);
  void OnNavigationDone(NavigationRequest* navigation, int depth);
  // Requests what the committed document of `navigation` names.
  void LoadDocument(NavigationRequest* navigation, int depth);
  void EndOne();

  WebContents* const contents_;
  ContentBrowserClient* const client_;
  NavigationRequest::BindNetworkFactory bind_network_factory_;
  std::vector<std::unique_ptr<NavigationRequest>> navigations_;
  std::vector<std::unique_ptr<SubresourceLoad>> loads_;
  int sub_frames_ = 0;
  // Navigations and subresource loads not yet ended.
  int pending_ = 0;
  int main_frame_error_ = 0;
  base::OnceClosure done_;
  base::WeakPtrFactory<PageLoad> weak_factory_{this};
};

}  // namespace content

#endif  // STANDIN_CONTENT_RENDERER_PAGE_LOAD_H_
