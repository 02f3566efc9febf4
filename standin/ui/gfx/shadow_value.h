// One drop shadow: an offset, a blur and a colour. A list of them is what a
// shadow looper draws under a shape.
//
//   gfx::ShadowValues shadows{gfx::ShadowValue({0, 1}, 16, color)};
//   gfx::ShadowValue::GetMargin(shadows);  // top 7, left 8, bottom 9, right 8
//
// Copyable. Threading: a value; any thread.

#ifndef STANDIN_UI_GFX_SHADOW_VALUE_H_
#define STANDIN_UI_GFX_SHADOW_VALUE_H_

#include <vector>

#include "third_party/skia/include/core/SkColor.h"
#include "ui/gfx/geometry/insets.h"
#include "ui/gfx/geometry/vector2d.h"

namespace gfx {

class ShadowValue;
using ShadowValues = std::vector<ShadowValue>;

class ShadowValue {
 public:
  ShadowValue() = default;
  ShadowValue(const Vector2d& offset, double blur, SkColor color)
      : offset_(offset), blur_(blur), color_(color) {}

  int x() const { return offset_.x(); }
  int y() const { return offset_.y(); }
  const Vector2d& offset() const { return offset_; }
  double blur() const { return blur_; }
  SkColor color() const { return color_; }
  bool operator==(const ShadowValue&) const = default;

  // How far the shadows reach past their shape on each side, never less
  // than 0: half a shadow's blur, rounded, less its offset on the top and
  // left, plus it on the bottom and right; the widest shadow on each side.
  // Saturates at the int range.
  static Insets GetMargin(const ShadowValues& shadows);

 private:
  Vector2d offset_;
  double blur_ = 0;
  SkColor color_ = SK_ColorTRANSPARENT;
};

}  // namespace gfx

#endif  // STANDIN_UI_GFX_SHADOW_VALUE_H_
