// What a frame's cosmetic filtering puts into a page for one answer of the
// browser's UrlCosmeticResources: the scripts of the isolated world and the
// user style sheets, in the order the handler issues them, the observing
// bundle among them (the resource pack's text; empty without a pack). Tests
// that run pages in a real browser install these.
//
//   std::vector<cosmetic_filters::PageInjectionStep> steps =
//       cosmetic_filters::GeneratePageInjection(
//           resources, GURL("http://site.test/"), {.main_frame = true});
//
// Threading: a thread with a current sequence.

#ifndef COMPONENTS_COSMETIC_FILTERS_RENDERER_TEST_PAGE_INJECTION_H_
#define COMPONENTS_COSMETIC_FILTERS_RENDERER_TEST_PAGE_INJECTION_H_

#include <string>
#include <vector>

#include "base/values.h"
#include "url/gurl.h"

namespace cosmetic_filters {

struct PageInjectionStep {
  enum class Kind { kIsolatedWorldScript, kUserStyleSheet };
  Kind kind;
  std::string text;
};

struct PageInjectionOptions {
  bool main_frame = true;
  // Aggressive mode: first-party content is hidden too.
  bool hide_first_party = false;
  bool de_amp_enabled = true;
};

std::vector<PageInjectionStep> GeneratePageInjection(
    const base::Value::Dict& resources,
    const GURL& page_url,
    const PageInjectionOptions& options);

}  // namespace cosmetic_filters

#endif  // COMPONENTS_COSMETIC_FILTERS_RENDERER_TEST_PAGE_INJECTION_H_
