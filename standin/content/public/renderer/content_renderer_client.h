// The embedder's hooks into a renderer process; one per renderer process.
#ifndef STANDIN_CONTENT_PUBLIC_RENDERER_CONTENT_RENDERER_CLIENT_H_
#define STANDIN_CONTENT_PUBLIC_RENDERER_CONTENT_RENDERER_CLIENT_H_

namespace content {

class ContentRendererClient {
 public:
  virtual ~ContentRendererClient() = default;

  // Called on the renderer's main thread once the process is set up.
  virtual void RenderThreadStarted() {}
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_RENDERER_CONTENT_RENDERER_CLIENT_H_
