// The navigation a frame is running: its id, and the one-shot allowance
// the request pipeline sets when it redirects the navigation itself, so
// the navigation's loader skips the safe-redirect check once.
//
//   content::NavigationRequest navigation(frame_tree_node_id, id);
//   NavigationRequest::ForFrameTreeNode(frame_tree_node_id) == &navigation;
//
// While it lives it is its frame's current navigation (a newer one for the
// same frame takes over). Threading: the UI thread.

#ifndef STANDIN_CONTENT_BROWSER_RENDERER_HOST_NAVIGATION_REQUEST_H_
#define STANDIN_CONTENT_BROWSER_RENDERER_HOST_NAVIGATION_REQUEST_H_

#include <stdint.h>

namespace content {

class NavigationRequest {
 public:
  NavigationRequest(int frame_tree_node_id, int64_t navigation_id);
  NavigationRequest(const NavigationRequest&) = delete;
  NavigationRequest& operator=(const NavigationRequest&) = delete;
  ~NavigationRequest();

  // The frame's current navigation, or null.
  static NavigationRequest* ForFrameTreeNode(int frame_tree_node_id);

  int GetFrameTreeNodeId() const { return frame_tree_node_id_; }
  int64_t GetNavigationId() const { return navigation_id_; }

  void set_allow_unsafe_redirect_once() { allow_unsafe_redirect_once_ = true; }
  bool allow_unsafe_redirect_once() const {
    return allow_unsafe_redirect_once_;
  }
  // What the navigation's loader does on a redirect: reads and clears.
  bool TakeUnsafeRedirectAllowance() {
    const bool allowed = allow_unsafe_redirect_once_;
    allow_unsafe_redirect_once_ = false;
    return allowed;
  }

 private:
  const int frame_tree_node_id_;
  const int64_t navigation_id_;
  bool allow_unsafe_redirect_once_ = false;
  // The navigation this one took over from, restored when this one ends
  // first.
  NavigationRequest* previous_ = nullptr;
};

}  // namespace content

#endif  // STANDIN_CONTENT_BROWSER_RENDERER_HOST_NAVIGATION_REQUEST_H_
