// The embedder's hooks into a renderer process; one per renderer process.
#ifndef STANDIN_CONTENT_PUBLIC_RENDERER_CONTENT_RENDERER_CLIENT_H_
#define STANDIN_CONTENT_PUBLIC_RENDERER_CONTENT_RENDERER_CLIENT_H_

#include <utility>

#include "media/base/key_system_info.h"

namespace content {

class RenderFrame;

class ContentRendererClient {
 public:
  virtual ~ContentRendererClient() = default;

  // Called on the renderer's main thread once the process is set up.
  virtual void RenderThreadStarted() {}

  // Before the engine starts: the embedder switches runtime features.
  virtual void SetRuntimeFeaturesDefaultsBeforeBlinkInitialization() {}

  // A frame was made; observers made here live as long as it.
  virtual void RenderFrameCreated(RenderFrame* render_frame) {}

  // The frame's new document is about to run its first script.
  virtual void RunScriptsAtDocumentStart(RenderFrame* render_frame) {}

  // Delivers the key systems pages of `render_frame` may use.
  virtual void GetSupportedKeySystems(RenderFrame* render_frame,
                                      media::GetSupportedKeySystemsCB cb) {
    cb.Run(media::KeySystemInfos());
  }
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_RENDERER_CONTENT_RENDERER_CLIENT_H_
