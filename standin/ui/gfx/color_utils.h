// Colour arithmetic: relative luminance, alpha blending, and blending toward
// the colour that contrasts most with a given one.
//
//   SkColor hovered = color_utils::BlendTowardMaxContrast(background, 26);
//
// Threading: pure functions; any thread.

#ifndef STANDIN_UI_GFX_COLOR_UTILS_H_
#define STANDIN_UI_GFX_COLOR_UTILS_H_

#include "third_party/skia/include/core/SkColor.h"

namespace color_utils {

// The darkest colour BlendTowardMaxContrast blends toward.
inline constexpr SkColor kDarkestColor = SkColorSetARGB(0xFF, 0x20, 0x21, 0x24);
// Below this luminance white contrasts most, above it kDarkestColor.
inline constexpr double kMaxContrastLuminanceThreshold = 0.21169204;

// The sRGB relative luminance, 0 (black) to 1 (white); alpha is ignored.
double GetRelativeLuminance(SkColor color);

// `foreground` over `background` at `alpha` (0: all background, 255: all
// foreground), each channel rounded to the nearest value.
SkColor AlphaBlend(SkColor foreground, SkColor background, SkAlpha alpha);

// Whether white contrasts with `color` more than kDarkestColor does.
bool IsDark(SkColor color);

// `color` blended by `alpha` toward white when it is dark, toward
// kDarkestColor otherwise.
SkColor BlendTowardMaxContrast(SkColor color, SkAlpha alpha);

}  // namespace color_utils

#endif  // STANDIN_UI_GFX_COLOR_UTILS_H_
