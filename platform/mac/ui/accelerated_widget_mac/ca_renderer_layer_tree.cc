#include "platform/mac/ui/accelerated_widget_mac/ca_renderer_layer_tree.h"

#include "platform/mac/base/mac/mac_util.h"

namespace ui {

ContentLayerKind ChooseContentLayerKind(bool platform_wants_hdr_copier,
                                        bool is_video) {
  // The copier draws through Metal layer calls of 10.15.
  if (platform_wants_hdr_copier &&
      IsPlatformVersionAtLeast(kPlatformMacOS, 10, 15, 0)) {
    return ContentLayerKind::kHDRCopier;
  }
  return is_video ? ContentLayerKind::kVideo : ContentLayerKind::kPlain;
}

}  // namespace ui
