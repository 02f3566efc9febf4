/*
 * Filters each new script context by frame, world and host, and hands those that pass to a handler
 * that puts its JavaScript object into them. One handler serves the whole frame: the first context
 * that passes creates it, and later ones reset its remote before the object is added again.
 */
#include "components/pelva_search/renderer/pelva_search_render_frame_observer.h"

#include "components/pelva_search/common/pelva_search_utils.h"
#include "components/pelva_search/renderer/pelva_search_default_js_handler.h"
#include "content/public/renderer/render_frame.h"
#include "third_party/blink/public/web/web_local_frame.h"
#include "url/gurl.h"
#include "url/origin.h"

namespace pelva_search {

PelvaSearchRenderFrameObserver::PelvaSearchRenderFrameObserver(
    content::RenderFrame* render_frame,
    int32_t world_id)
    : content::RenderFrameObserver(render_frame), world_id_(world_id) {}

PelvaSearchRenderFrameObserver::~PelvaSearchRenderFrameObserver() = default;

void PelvaSearchRenderFrameObserver::DidCreateScriptContext(
    v8::Local<v8::Context> context,
    int32_t world_id) {
  // render_frame() becomes null once the frame is gone, so it is tested before it is used.
  if (!render_frame() || !render_frame()->IsMainFrame() ||
      world_id != world_id_) {
    return;
  }
  // Scheme, host and a port other than the scheme's; empty when opaque.
  const GURL origin =
      url::Origin(render_frame()->GetWebFrame()->GetSecurityOrigin()).GetURL();
  if (!IsAllowedSearchHost(origin)) {
    return;
  }
  if (!native_javascript_handle_) {
    native_javascript_handle_ =
        std::make_unique<PelvaSearchDefaultJSHandler>(render_frame());
  } else {
    native_javascript_handle_->ResetRemote(render_frame());
  }
  native_javascript_handle_->AddJavaScriptObjectToFrame(context);
}

void PelvaSearchRenderFrameObserver::OnDestruct() {
  // The handler goes with this object, so nothing may touch a member after this line.
  delete this;
}

}  // namespace pelva_search
