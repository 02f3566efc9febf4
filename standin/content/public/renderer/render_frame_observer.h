// Told of one frame's navigations and documents, in the platform's order:
// DidStartNavigation, ReadyToCommitNavigation, DidCommitProvisionalLoad,
// DidCreateNewDocument, DidCreateScriptContext (the main world's; an
// isolated world's before its first script), then the embedder's document
// start. OnDestruct comes when the frame goes; an observer that owns itself
// deletes itself there.
//
// Threading: the frame's main thread.

#ifndef STANDIN_CONTENT_PUBLIC_RENDERER_RENDER_FRAME_OBSERVER_H_
#define STANDIN_CONTENT_PUBLIC_RENDERER_RENDER_FRAME_OBSERVER_H_

#include <stdint.h>

#include <optional>

#include "base/memory/raw_ptr.h"
#include "third_party/blink/public/web/web_navigation_type.h"
#include "ui/base/page_transition_types.h"
#include "url/gurl.h"
#include "v8/include/v8.h"

namespace blink {
class WebDocumentLoader;
}

namespace content {

class RenderFrame;

class RenderFrameObserver {
 public:
  RenderFrameObserver(const RenderFrameObserver&) = delete;
  RenderFrameObserver& operator=(const RenderFrameObserver&) = delete;

  virtual void OnDestruct() = 0;

  virtual void DidStartNavigation(
      const GURL& url,
      std::optional<blink::WebNavigationType> navigation_type) {}
  virtual void ReadyToCommitNavigation(
      blink::WebDocumentLoader* document_loader) {}
  virtual void DidCommitProvisionalLoad(ui::PageTransition transition) {}
  virtual void DidCreateNewDocument() {}
  virtual void DidCreateScriptContext(v8::Local<v8::Context> context,
                                      int32_t world_id) {}

  // Null once the frame is gone.
  RenderFrame* render_frame() const { return render_frame_; }

 protected:
  // Observes `render_frame` (may be null: observes nothing).
  explicit RenderFrameObserver(RenderFrame* render_frame);
  virtual ~RenderFrameObserver();

 private:
  friend class RenderFrame;

  void RenderFrameGone() { render_frame_ = nullptr; }

  raw_ptr<RenderFrame> render_frame_;
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_RENDERER_RENDER_FRAME_OBSERVER_H_
