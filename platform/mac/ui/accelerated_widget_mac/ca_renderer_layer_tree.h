// The Core Animation layer tree's choice of a content layer, as far as the
// system changes it: below macOS 10.15 the Metal HDR copier layer is never
// chosen.
//
//   ui::ContentLayerKind kind = ui::ChooseContentLayerKind(wants_hdr, is_video);
//
// Threading: the GPU process's main thread.

#ifndef PLATFORM_MAC_UI_ACCELERATED_WIDGET_MAC_CA_RENDERER_LAYER_TREE_H_
#define PLATFORM_MAC_UI_ACCELERATED_WIDGET_MAC_CA_RENDERER_LAYER_TREE_H_

namespace ui {

enum class ContentLayerKind {
  kPlain,
  kVideo,
  kHDRCopier,
};

// `platform_wants_hdr_copier` is the platform's own decision for the
// content; `is_video` its choice between the video and the plain layer.
ContentLayerKind ChooseContentLayerKind(bool platform_wants_hdr_copier,
                                        bool is_video);

}  // namespace ui

#endif  // PLATFORM_MAC_UI_ACCELERATED_WIDGET_MAC_CA_RENDERER_LAYER_TREE_H_
