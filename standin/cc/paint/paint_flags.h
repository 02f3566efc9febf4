// How a shape is drawn: colour or shader, anti-aliasing, fill or stroke and
// the stroke's width, and the shadow looper that draws shadows under it. The recording canvas keeps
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

#include "cc/paint/paint_shader.h"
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

  // Strokes: the line's width (0: a hairline).
  void setStrokeWidth(float width) { stroke_width_ = width; }
  float getStrokeWidth() const { return stroke_width_; }
  // Null: the flat colour.
  void setShader(std::shared_ptr<const PaintShader> shader) {
    shader_ = std::move(shader);
  }
  const std::shared_ptr<const PaintShader>& shared_shader() const {
    return shader_;
  }

 private:
  float stroke_width_ = 0;
  std::shared_ptr<const PaintShader> shader_;
  SkColor color_ = SK_ColorBLACK;
  bool anti_alias_ = false;
  Style style_ = kFill_Style;
  std::shared_ptr<const DrawLooper> looper_;
};

}  // namespace cc

#endif  // STANDIN_CC_PAINT_PAINT_FLAGS_H_
