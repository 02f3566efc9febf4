// A frame of a page as the browser sees it: its parent frame (null for a
// main frame), its renderer process, and the WebUI of an internal page
// (null for other pages).
//
// Threading: the UI thread.

#ifndef STANDIN_CONTENT_PUBLIC_BROWSER_RENDER_FRAME_HOST_H_
#define STANDIN_CONTENT_PUBLIC_BROWSER_RENDER_FRAME_HOST_H_

namespace content {

class RenderProcessHost;
class WebUI;

class RenderFrameHost {
 public:
  virtual ~RenderFrameHost() = default;

  virtual RenderFrameHost* GetParent() const = 0;
  virtual RenderProcessHost* GetProcess() const = 0;
  virtual WebUI* GetWebUI() const = 0;
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_BROWSER_RENDER_FRAME_HOST_H_
