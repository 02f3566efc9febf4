// What the renderer tells the browser about the place a context menu was
// opened on: the kind of media, the link, the image's source and whether its
// contents are at hand, the selection, the frame and the point.
//
//   content::ContextMenuParams params;
//   params.media_type = blink::mojom::ContextMenuDataMediaType::kImage;
//
// A plain value. Threading: the UI thread.

#ifndef STANDIN_CONTENT_PUBLIC_BROWSER_CONTEXT_MENU_PARAMS_H_
#define STANDIN_CONTENT_PUBLIC_BROWSER_CONTEXT_MENU_PARAMS_H_

#include <string>

#include "content/public/browser/global_routing_id.h"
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

struct ContextMenuParams {
  blink::mojom::ContextMenuDataMediaType media_type =
      blink::mojom::ContextMenuDataMediaType::kNone;
  GURL link_url;
  GURL src_url;
  bool has_image_contents = false;
  std::u16string selection_text;
  GlobalRenderFrameHostId frame_id;
  // Where the menu was opened, in the frame's coordinates.
  int x = 0;
  int y = 0;
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_BROWSER_CONTEXT_MENU_PARAMS_H_
