// A frame named across processes: its renderer process's id and its routing
// id in that process.
//
//   content::RenderFrameHost::FromID(params.frame_id);
//
// A plain value.

#ifndef STANDIN_CONTENT_PUBLIC_BROWSER_GLOBAL_ROUTING_ID_H_
#define STANDIN_CONTENT_PUBLIC_BROWSER_GLOBAL_ROUTING_ID_H_

namespace content {

struct GlobalRenderFrameHostId {
  int child_id = 0;
  int frame_routing_id = 0;
  bool operator==(const GlobalRenderFrameHostId&) const = default;
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_BROWSER_GLOBAL_ROUTING_ID_H_
