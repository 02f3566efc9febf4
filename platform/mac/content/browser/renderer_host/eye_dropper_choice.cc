#include "platform/mac/content/browser/renderer_host/eye_dropper_choice.h"

#include "mac/app_kit/ns_color_sampler.h"
#include "platform/mac/base/mac/mac_util.h"

namespace content {

EyeDropperKind OpenEyeDropper(
    std::function<void(std::optional<uint32_t>)> picked) {
  if (IsPlatformVersionAtLeast(kPlatformMacOS, 10, 15, 0)) {
    NSColorSampler().showSamplerWithSelectionHandler(std::move(picked));
    return EyeDropperKind::kColorSampler;
  }
  // The views eye dropper is the platform's own and not stood in here; it
  // answers when the user picks.
  return EyeDropperKind::kViewsEyeDropper;
}

}  // namespace content
