// How a shape is drawn: colour, anti-aliasing, fill or stroke, and the
// shadow looper that draws shadows under it. The recording canvas keeps
// what a draw was given.
//
//   cc::PaintFlags flags;
//   flags.setAntiAlias(true);
//   flags.setLooper(gfx::CreateShadowDrawLooper(shadows));
//
// Copyable. Threading: a value; any thread.

#ifndef STANDIN_CC_PAINT_PAINT_FLAGS_H_
#define STANDIN_CC_PAINT_PAINT_FLAGS_H_

#include <memory>
#include <utility>

#include "third_party/skia/include/core/SkColor.h"
#include "ui/gfx/shadow_value.h"

namespace cc {

// Draws each of its shadows under the shape, then the shape.
struct DrawLooper {
  gfx::ShadowValues shadows;
};

class PaintFlags {
 public:
  enum Style { kFill_Style, kStroke_Style };

  void setColor(SkColor color) { color_ = color; }
  SkColor getColor() const { return color_; }
  void setAntiAlias(bool anti_alias) { anti_alias_ = anti_alias; }
  bool isAntiAlias() const { return anti_alias_; }
  void setStyle(Style style) { style_ = style; }
  Style getStyle() const { return style_; }
  void setLooper(std::shared_ptr<const DrawLooper> looper) {
    looper_ = std::move(looper);
  }
  // Null without a looper.
  const DrawLooper* getLooper() const { return looper_.get(); }

 private:
  SkColor color_ = SK_ColorBLACK;
  bool anti_alias_ = false;
  Style style_ = kFill_Style;
  std::shared_ptr<const DrawLooper> looper_;
};

}  // namespace cc

#endif  // STANDIN_CC_PAINT_PAINT_FLAGS_H_
