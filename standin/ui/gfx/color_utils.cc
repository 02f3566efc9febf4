/*
 * Works on packed 32-bit colours one 8-bit channel at a time. Luminance picks the endpoint for
 * BlendTowardMaxContrast, and AlphaBlend then mixes it in.
 */
#include "ui/gfx/color_utils.h"

#include <cmath>
#include <initializer_list>

namespace color_utils {
namespace {

double Linear(unsigned channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

unsigned Channel(SkColor color, int shift) {
  return (color >> shift) & 0xFF;
}

}  // namespace

double GetRelativeLuminance(SkColor color) {
  return 0.2126 * Linear(Channel(color, 16)) +
         0.7152 * Linear(Channel(color, 8)) +
         0.0722 * Linear(Channel(color, 0));
}

SkColor AlphaBlend(SkColor foreground, SkColor background, SkAlpha alpha) {
  SkColor result = 0;
  // The alpha byte is blended like the others, so two opaque inputs stay opaque. Moving 0x13
  // toward 0xFF at alpha 26 gives (255 * 26 + 19 * 229) / 255 = 43.06, stored as 0x2B.
  for (int shift : {24, 16, 8, 0}) {
    const double blended = (Channel(foreground, shift) * alpha +
                            Channel(background, shift) * (255.0 - alpha)) /
                           255.0;
    result |= static_cast<SkColor>(std::lround(blended)) << shift;
  }
  return result;
}

bool IsDark(SkColor color) {
  return GetRelativeLuminance(color) < kMaxContrastLuminanceThreshold;
}

SkColor BlendTowardMaxContrast(SkColor color, SkAlpha alpha) {
  const SkColor endpoint = IsDark(color) ? SK_ColorWHITE : kDarkestColor;
  return AlphaBlend(endpoint, color, alpha);
}

}  // namespace color_utils
