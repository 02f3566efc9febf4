// Cosmetic filtering of one renderer frame: asks the browser for the page's
// cosmetic resources and applies them at document start: the page's
// scriptlets (moved into the page's own world), the configuration of the
// page script, hide rules by user style sheet, by the page script or by a
// marker attribute, style rules, and removals handed to the page script.
// Every script runs in the handler's isolated world; the page script (the
// observing bundle, from the resource pack) calls back through `cf_worker`.
//
//   CosmeticFiltersJSHandler handler(render_frame, 5);
//   if (handler.ProcessURL(url, std::nullopt)) {  // synchronous request
//     handler.ApplyRules(/*de_amp_enabled=*/true);  // at document start
//   }
//
// Selectors and declarations that could close their style rule ("{", "}"
// or a comment opener) never reach a user style sheet. Threading: the
// frame's main thread; owned by the frame's observer, which the frame
// outlives.

#ifndef COMPONENTS_COSMETIC_FILTERS_RENDERER_COSMETIC_FILTERS_JS_HANDLER_H_
#define COMPONENTS_COSMETIC_FILTERS_RENDERER_COSMETIC_FILTERS_JS_HANDLER_H_

#include <stdint.h>

#include <optional>
#include <string>
#include <vector>

#include "base/functional/callback.h"
#include "base/memory/raw_ptr.h"
#include "base/memory/weak_ptr.h"
#include "base/values.h"
#include "components/cosmetic_filters/common/cosmetic_filters.mojom.h"
#include "mojo/public/cpp/bindings/remote.h"
#include "url/gurl.h"
#include "v8/include/v8.h"

namespace content {
class RenderFrame;
}

namespace cosmetic_filters {

// Exists only while the page script's timing hooks are on; they are bound
// to it.
class CosmeticFilterTimingTracer {};

class CosmeticFiltersJSHandler {
 public:
  // `render_frame` outlives the handler.
  CosmeticFiltersJSHandler(content::RenderFrame* render_frame,
                           int32_t isolated_world_id);
  CosmeticFiltersJSHandler(const CosmeticFiltersJSHandler&) = delete;
  CosmeticFiltersJSHandler& operator=(const CosmeticFiltersJSHandler&) = delete;
  ~CosmeticFiltersJSHandler();

  // Binds the browser interface when it is not connected (a lost connection
  // is bound again here, before the next request).
  bool EnsureConnected();
  // Starts the page's document: forgets the last one's resources and
  // exceptions and drops its pending replies, then asks for `url`'s
  // resources when filtering applies: with `callback` asynchronously (run
  // once they are stored), without it synchronously. False when no request
  // was made.
  bool ProcessURL(const GURL& url, std::optional<base::OnceClosure> callback);
  // Applies the stored resources; nothing without them or while the frame
  // is provisional.
  void ApplyRules(bool de_amp_enabled);
  void HideByMarkerAttribute(const base::Value::List& selectors, bool force);
  // The first call in a script context runs the bundle, later ones pump its
  // queue.
  void ExecuteObservingBundleEntryPoint();
  void AddUserStyleSheet(const std::string& css);

  // A page of a listed search engine, by the label before any public
  // suffix.
  static bool IsSearchEngineSite(const GURL& url);
  // Moves the selectors on the style attribute out of `selectors` (none
  // when marker hiding is off).
  static base::Value::List ExtractStyleAttrSelectors(
      base::Value::List& selectors);
  static bool IsStyleAttrSelector(const base::Value& entry);

  // The page bindings: `cf_worker` on the isolated world's global object,
  // made once per context; the per-document flags are cleared either way.
  void InstallBindings(v8::Local<v8::Context> context);
  // `input` is the bundle's JSON object of new class and id names.
  void HiddenClassIdSelectors(const std::string& input);
  void OnHiddenClassIdSelectors(base::Value::Dict result);
  // `url` resolved against the page shares its registrable domain or host.
  bool IsFirstPartyUrl(const std::string& url);

  // The timing hooks' ids start again at 1, as in a new renderer process.
  static void ResetTimingEventIdsForTesting();

  const GURL& url() const { return url_; }
  bool hide_first_party() const { return hide_first_party_; }
  const std::vector<std::string>& exceptions() const { return exceptions_; }
  // Stores `resources` as if the browser had answered for `url`, for
  // callers that already hold the browser's answer.
  void SetResourcesForTesting(const GURL& url,
                              bool hide_first_party,
                              base::Value::Dict resources);

 private:
  void OnCosmeticResourcesReply(base::OnceClosure callback,
                                base::Value resources);
  void ExecuteScript(const std::string& code);
  // Standard mode's hide rules, through the page script's sheet.
  void RunHideSelectorsScript(const base::Value::List& selectors);

  bool generichide_ = false;
  const raw_ptr<content::RenderFrame> render_frame_;
  mojo::Remote<mojom::CosmeticFiltersResources> resources_remote_;
  const int32_t isolated_world_id_;
  bool hide_first_party_ = false;
  std::vector<std::string> exceptions_;
  GURL url_;
  std::optional<base::Value::Dict> resources_;
  bool bundle_started_ = false;
  std::string marker_attribute_;
  bool marker_rule_injected_ = false;
  std::optional<CosmeticFilterTimingTracer> timing_tracer_;
  base::WeakPtrFactory<CosmeticFiltersJSHandler> weak_factory_{this};
};

}  // namespace cosmetic_filters

#endif  // COMPONENTS_COSMETIC_FILTERS_RENDERER_COSMETIC_FILTERS_JS_HANDLER_H_
