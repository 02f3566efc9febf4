// Gives the main world of a search page's main frame the default-provider
// functions (PelvaSearchDefaultJSHandler) as each of its script contexts is
// made, before any page script runs. Subframes, isolated worlds and pages
// of other hosts get nothing.
//
//   new PelvaSearchRenderFrameObserver(render_frame, /*world_id=*/0);
//
// Owns itself: it ends, with its handler, when the frame goes. Threading:
// the renderer's main thread.

#ifndef COMPONENTS_PELVA_SEARCH_RENDERER_PELVA_SEARCH_RENDER_FRAME_OBSERVER_H_
#define COMPONENTS_PELVA_SEARCH_RENDERER_PELVA_SEARCH_RENDER_FRAME_OBSERVER_H_

#include <stdint.h>

#include <memory>

#include "content/public/renderer/render_frame_observer.h"
#include "v8/include/v8.h"

namespace pelva_search {

class PelvaSearchDefaultJSHandler;

class PelvaSearchRenderFrameObserver : public content::RenderFrameObserver {
 public:
  PelvaSearchRenderFrameObserver(content::RenderFrame* render_frame,
                                 int32_t world_id);
  PelvaSearchRenderFrameObserver(const PelvaSearchRenderFrameObserver&) =
      delete;
  PelvaSearchRenderFrameObserver& operator=(
      const PelvaSearchRenderFrameObserver&) = delete;

  // content::RenderFrameObserver:
  void DidCreateScriptContext(v8::Local<v8::Context> context,
                              int32_t world_id) override;
  void OnDestruct() override;

 private:
  ~PelvaSearchRenderFrameObserver() override;

  const int32_t world_id_;
  // Made at the first allowed context; reused for the frame's later ones.
  std::unique_ptr<PelvaSearchDefaultJSHandler> native_javascript_handle_;
};

}  // namespace pelva_search

#endif  // COMPONENTS_PELVA_SEARCH_RENDERER_PELVA_SEARCH_RENDER_FRAME_OBSERVER_H_
