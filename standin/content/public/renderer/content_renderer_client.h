// The embedder's hooks into a renderer process; one per renderer process.
#ifndef STANDIN_CONTENT_PUBLIC_RENDERER_CONTENT_RENDERER_CLIENT_H_
#define STANDIN_CONTENT_PUBLIC_RENDERER_CONTENT_RENDERER_CLIENT_H_

#include <stdint.h>

#include <utility>

#include "media/base/key_system_info.h"
#include "url/gurl.h"
#include "v8/include/v8.h"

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

  // Service workers, called on the worker's own thread: its script is
  // about to run in `v8_context`, and later that context is about to go.
  virtual void WillEvaluateServiceWorkerOnWorkerThread(
      v8::Local<v8::Context> v8_context,
      int64_t service_worker_version_id,
      const GURL& service_worker_scope,
      const GURL& script_url) {}
  virtual void WillDestroyServiceWorkerContextOnWorkerThread(
      v8::Local<v8::Context> context,
      int64_t service_worker_version_id,
      const GURL& service_worker_scope,
      const GURL& script_url) {}
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_RENDERER_CONTENT_RENDERER_CLIENT_H_
