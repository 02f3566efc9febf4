// Drives cosmetic filtering of one frame through each document's life: the
// resources are asked for when the navigation is ready to commit, applied
// at document start (at once when they are there, else once they arrive),
// and the page bindings go into each new script context of the cosmetic
// isolated world, which is described once per process.
//
//   new CosmeticFiltersJsRenderFrameObserver(
//       render_frame, 5, base::BindRepeating(&DeAmpEnabled));  // owns itself
//   ...
//   CosmeticFiltersJsRenderFrameObserver::Get(render_frame)
//       ->RunScriptsAtDocumentStart();
//
// Only http and https documents are filtered. Threading: the frame's main
// thread; the observer deletes itself when its frame goes.

#ifndef COMPONENTS_COSMETIC_FILTERS_RENDERER_COSMETIC_FILTERS_JS_RENDER_FRAME_OBSERVER_H_
#define COMPONENTS_COSMETIC_FILTERS_RENDERER_COSMETIC_FILTERS_JS_RENDER_FRAME_OBSERVER_H_

#include <stdint.h>

#include <memory>
#include <optional>

#include "base/functional/callback.h"
#include "base/memory/weak_ptr.h"
#include "base/one_shot_event.h"
#include "components/cosmetic_filters/renderer/cosmetic_filters_js_handler.h"
#include "content/public/renderer/render_frame_observer.h"
#include "content/public/renderer/render_frame_observer_tracker.h"
#include "url/gurl.h"

namespace cosmetic_filters {

class CosmeticFiltersJsRenderFrameObserver
    : public content::RenderFrameObserver,
      public content::RenderFrameObserverTracker<
          CosmeticFiltersJsRenderFrameObserver> {
 public:
  CosmeticFiltersJsRenderFrameObserver(
      content::RenderFrame* render_frame,
      int32_t isolated_world_id,
      base::RepeatingCallback<bool()> de_amp_enabled_getter);
  CosmeticFiltersJsRenderFrameObserver(
      const CosmeticFiltersJsRenderFrameObserver&) = delete;
  CosmeticFiltersJsRenderFrameObserver& operator=(
      const CosmeticFiltersJsRenderFrameObserver&) = delete;
  ~CosmeticFiltersJsRenderFrameObserver() override;

  // Called by the renderer client at each document start.
  void RunScriptsAtDocumentStart();

  CosmeticFiltersJSHandler* handler() { return handler_.get(); }

 private:
  // content::RenderFrameObserver:
  void OnDestruct() override;
  void DidStartNavigation(
      const GURL& url,
      std::optional<blink::WebNavigationType> navigation_type) override;
  void ReadyToCommitNavigation(
      blink::WebDocumentLoader* document_loader) override;
  void DidCreateNewDocument() override;
  void DidCreateScriptContext(v8::Local<v8::Context> context,
                              int32_t world_id) override;

  void OnUrlProcessed();
  void ApplyRules();

  const int32_t isolated_world_id_;
  std::unique_ptr<CosmeticFiltersJSHandler> handler_;
  GURL url_;
  const base::RepeatingCallback<bool()> de_amp_enabled_getter_;
  std::unique_ptr<base::OneShotEvent> ready_;
  base::WeakPtrFactory<CosmeticFiltersJsRenderFrameObserver> weak_factory_{
      this};
};

}  // namespace cosmetic_filters

#endif  // COMPONENTS_COSMETIC_FILTERS_RENDERER_COSMETIC_FILTERS_JS_RENDER_FRAME_OBSERVER_H_
