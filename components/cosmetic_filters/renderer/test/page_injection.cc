/*
 * Runs a real CosmeticFiltersJSHandler against a recording script backend and turns what it
 * recorded into a list of steps. The resources are handed to the handler first, then ApplyRules
 * issues the scripts and style sheets, and the entries are copied out in the recorded order.
 */
#include "components/cosmetic_filters/renderer/test/page_injection.h"

#include <memory>

#include "components/cosmetic_filters/renderer/cosmetic_filters_js_handler.h"
#include "content/public/renderer/render_frame.h"
#include "third_party/blink/public/web/web_script_backend.h"

namespace cosmetic_filters {

namespace {
constexpr int32_t kIsolatedWorldId = 5;
}  // namespace

std::vector<PageInjectionStep> GeneratePageInjection(
    const base::Value::Dict& resources,
    const GURL& page_url,
    const PageInjectionOptions& options) {
  blink::RecordingWebScriptBackend backend;
  content::RenderFrame main_frame;
  // Declared after main_frame, so a child frame is destroyed before the parent it was given.
  std::unique_ptr<content::RenderFrame> sub_frame;
  content::RenderFrame* frame = &main_frame;
  if (!options.main_frame) {
    sub_frame = std::make_unique<content::RenderFrame>(&main_frame);
    frame = sub_frame.get();
  }
  CosmeticFiltersJSHandler handler(frame, kIsolatedWorldId);
  handler.SetResourcesForTesting(page_url, options.hide_first_party,
                                 resources.Clone());
  handler.ApplyRules(options.de_amp_enabled);

  std::vector<PageInjectionStep> steps;
  for (const auto& entry : backend.entries()) {
    steps.push_back(
        {entry.kind == blink::RecordingWebScriptBackend::Kind::kScript
             ? PageInjectionStep::Kind::kIsolatedWorldScript
             : PageInjectionStep::Kind::kUserStyleSheet,
         entry.text});
  }
  return steps;
}

}  // namespace cosmetic_filters
