// Paint helpers built from the UI's own value types.
//
//   flags.setLooper(gfx::CreateShadowDrawLooper(shadows));
//
// Threading: any.

#ifndef STANDIN_UI_GFX_SKIA_PAINT_UTIL_H_
#define STANDIN_UI_GFX_SKIA_PAINT_UTIL_H_

#include <memory>

#include "cc/paint/paint_flags.h"
#include "ui/gfx/shadow_value.h"

namespace gfx {

// A looper that draws `shadows` under the shape; null for no shadows.
inline std::shared_ptr<const cc::DrawLooper> CreateShadowDrawLooper(
    const ShadowValues& shadows) {
  if (shadows.empty()) {
    return nullptr;
  }
  return std::make_shared<const cc::DrawLooper>(cc::DrawLooper{shadows});
}

}  // namespace gfx

#endif  // STANDIN_UI_GFX_SKIA_PAINT_UTIL_H_
