#include "content/browser/renderer_host/navigation_request.h"

#include <map>

#include "base/no_destructor.h"

namespace content {

namespace {
std::map<int, NavigationRequest*>& CurrentNavigations() {
  static base::NoDestructor<std::map<int, NavigationRequest*>> navigations;
  return *navigations;
}
}  // namespace

NavigationRequest::NavigationRequest(int frame_tree_node_id,
                                     int64_t navigation_id)
    : frame_tree_node_id_(frame_tree_node_id), navigation_id_(navigation_id) {
  NavigationRequest*& current = CurrentNavigations()[frame_tree_node_id];
  previous_ = current;
  current = this;
}

NavigationRequest::~NavigationRequest() {
  auto& navigations = CurrentNavigations();
  auto it = navigations.find(frame_tree_node_id_);
  if (it == navigations.end()) {
    return;
  }
  if (it->second == this) {
    if (previous_) {
      it->second = previous_;
    } else {
      navigations.erase(it);
    }
    return;
  }
  // A newer navigation of the frame is current: unlink this one below it.
  for (NavigationRequest* n = it->second; n; n = n->previous_) {
    if (n->previous_ == this) {
      n->previous_ = previous_;
      return;
    }
  }
}

// static
NavigationRequest* NavigationRequest::ForFrameTreeNode(int frame_tree_node_id) {
  auto& navigations = CurrentNavigations();
  auto it = navigations.find(frame_tree_node_id);
  return it == navigations.end() ? nullptr : it->second;
}

}  // namespace content
