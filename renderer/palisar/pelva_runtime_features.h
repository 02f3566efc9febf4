// The engine features every renderer of the system switches off (and one it
// may switch on) before the engine starts, after the platform's own
// defaults.
//
//   SetPelvaRuntimeFeatureDefaults();  // once, before the engine starts
//
// Threading: the renderer's main thread, before the engine is initialised.

#ifndef RENDERER_PALISAR_PELVA_RUNTIME_FEATURES_H_
#define RENDERER_PALISAR_PELVA_RUNTIME_FEATURES_H_

#include "base/feature_list.h"

namespace pelva_renderer::features {

// The middle mouse button scrolls the page when held (default off); the
// name keeps its historical spelling, which field configurations use.
BASE_DECLARE_FEATURE(kMiddleButtonClickAutoscroll);

}  // namespace pelva_renderer::features

// Each change sets an engine feature by name; a name the engine does not
// know changes nothing.
void SetPelvaRuntimeFeatureDefaults();

#endif  // RENDERER_PALISAR_PELVA_RUNTIME_FEATURES_H_
