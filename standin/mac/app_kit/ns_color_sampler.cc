/*
 * Records the request and calls the handler with no color before returning, so no selection is
 * ever reported.
 */
#include "mac/app_kit/ns_color_sampler.h"

#include "mac/os_version.h"

NSColorSampler::NSColorSampler() {
  mac::TouchNewerSymbol({"NSColorSampler", 10, 15});
}

void NSColorSampler::showSamplerWithSelectionHandler(
    std::function<void(std::optional<uint32_t> rgba)> handler) {
  mac::RecordCall("showSamplerWithSelectionHandler:()");
  handler(std::nullopt);
}
