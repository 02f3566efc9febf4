// What the renderer tells the browser about the place a context menu was
// opened on: the kind of media, the link, the image's source and whether its
// contents are at hand, the selection, and the frame.
//
//   content::ContextMenuParams params;
//   params.media_type = blink::mojom::ContextMenuDataMediaType::kImage;
//
// A plain value. Threading: the UI thread.

#ifndef STANDIN_CONTENT_PUBLIC_BROWSER_CONTEXT_MENU_PARAMS_H_
#define STANDIN_CONTENT_PUBLIC_BROWSER_CONTEXT_MENU_PARAMS_H_

#include <string>

#include "url/gurl.h"

namespace blink::mojom {
enum class ContextMenuDataMediaType {
  kNone,
  kImage,
  kVideo,
  kAudio,
  kCanvas,
  kFile,
  kPlugin,
};
}  // namespace blink::mojom

namespace content {

// A frame by its renderer process and its routing id in it.
struct GlobalRenderFrameHostId {
  int child_id = 0;
  int frame_routing_id = 0;
  bool operator==(const GlobalRenderFrameHostId&) const = default;
};

struct ContextMenuParams {
  blink::mojom::ContextMenuDataMediaType media_type =
      blink::mojom::ContextMenuDataMediaType::kNone;
  GURL link_url;
  GURL src_url;
  bool has_image_contents = false;
  std::u16string selection_text;
  GlobalRenderFrameHostId frame_id;
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_BROWSER_CONTEXT_MENU_PARAMS_H_
