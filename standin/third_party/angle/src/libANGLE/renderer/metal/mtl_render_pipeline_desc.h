// What the Metal back end's pipeline cache needs to build a render
// pipeline, as far as a failure's diagnosis reports it.
//
// Plain value; copy freely.

#ifndef THIRD_PARTY_ANGLE_SRC_LIBANGLE_RENDERER_METAL_MTL_RENDER_PIPELINE_DESC_H_
#define THIRD_PARTY_ANGLE_SRC_LIBANGLE_RENDERER_METAL_MTL_RENDER_PIPELINE_DESC_H_

#include <stdint.h>

namespace rx::mtl {

enum class RenderPipelineRasterization : int {
  Disabled = 0,
  Enabled = 1,
  EmulatedDiscard = 2,
};

struct RenderPipelineDesc {
  RenderPipelineRasterization rasterizationType =
      RenderPipelineRasterization::Enabled;
  uint32_t rasterSampleCount = 1;
  // Metal pixel-format numbers; 0 when there is no such attachment.
  unsigned long depthAttachmentPixelFormat = 0;
  unsigned long stencilAttachmentPixelFormat = 0;
  bool alphaToCoverageEnabled = false;
};

}  // namespace rx::mtl

#endif  // THIRD_PARTY_ANGLE_SRC_LIBANGLE_RENDERER_METAL_MTL_RENDER_PIPELINE_DESC_H_
