/*
 * Takes the URL and origin from the frame when the window is made; detaching only moves the frame
 * pointer.
 */
#include "third_party/blink/renderer/core/frame/local_dom_window.h"

#include "base/check.h"
#include "third_party/blink/public/web/web_local_frame.h"

namespace blink {

LocalDOMWindow::LocalDOMWindow(WebLocalFrame* frame)
    : ExecutionContext(frame->document_url(),
                       url::Origin(frame->GetSecurityOrigin())),
      frame_(frame) {}

LocalDOMWindow::~LocalDOMWindow() = default;

void LocalDOMWindow::DetachFromFrame() {
  // A second detach would overwrite the remembered frame with null, so it is fatal.
  CHECK(frame_);
  disconnected_frame_ = frame_;
  frame_ = nullptr;
}

}  // namespace blink
