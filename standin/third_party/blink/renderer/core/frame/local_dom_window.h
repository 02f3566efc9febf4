// A window: the execution context of the document its frame showed when
// the window was made. When the frame leaves it (a navigation or the
// frame's removal) the window keeps the frame it was detached from, as the
// engine's windows do, so that late calls still find their page.
//
//   blink::LocalDOMWindow window(render_frame->GetWebFrame());
//   window.GetFrame()->Top()->GetSecurityOrigin();
//
// Threading: the renderer's main thread.

#ifndef STANDIN_THIRD_PARTY_BLINK_RENDERER_CORE_FRAME_LOCAL_DOM_WINDOW_H_
#define STANDIN_THIRD_PARTY_BLINK_RENDERER_CORE_FRAME_LOCAL_DOM_WINDOW_H_

#include "base/memory/raw_ptr.h"
#include "third_party/blink/renderer/core/execution_context/execution_context.h"

namespace blink {

class WebLocalFrame;

class LocalDOMWindow : public ExecutionContext {
 public:
  // `frame` outlives the window's use of it (a detached frame as well).
  explicit LocalDOMWindow(WebLocalFrame* frame);
  ~LocalDOMWindow() override;

  bool IsWindow() const override { return true; }

  // Null once detached.
  WebLocalFrame* GetFrame() const { return frame_; }
  // The frame it was detached from; null while attached.
  WebLocalFrame* GetDisconnectedFrame() const { return disconnected_frame_; }
  void DetachFromFrame();

 private:
  raw_ptr<WebLocalFrame> frame_;
  raw_ptr<WebLocalFrame> disconnected_frame_ = nullptr;
};

}  // namespace blink

#endif  // STANDIN_THIRD_PARTY_BLINK_RENDERER_CORE_FRAME_LOCAL_DOM_WINDOW_H_
