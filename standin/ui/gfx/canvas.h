// A recording canvas: nothing is drawn; each drawing call is kept, in
// order, so that tests read what was painted where and in which colour.
// Text is measured with the font list's fixed metrics.
//
//   gfx::Canvas canvas;
//   canvas.DrawRoundRect(gfx::Rect(0, 0, 12, 12), 5, SK_ColorRED);
//   canvas.calls().front().radius;  // 5
//
// Threading: one sequence at a time.

#ifndef STANDIN_UI_GFX_CANVAS_H_
#define STANDIN_UI_GFX_CANVAS_H_

#include <memory>
#include <string>
#include <vector>

#include "cc/paint/paint_flags.h"
#include "third_party/skia/include/core/SkColor.h"
#include "third_party/skia/include/core/SkPath.h"
#include "ui/gfx/font_list.h"
#include "ui/gfx/geometry/point.h"
#include "ui/gfx/geometry/rect.h"
#include "ui/gfx/shadow_value.h"

namespace gfx {

class Canvas {
 public:
  // Text flags.
  enum {
    TEXT_ALIGN_LEFT = 1 << 0,
    TEXT_ALIGN_CENTER = 1 << 1,
    TEXT_ALIGN_RIGHT = 1 << 2,
    NO_ELLIPSIS = 1 << 8,
  };

  // One recorded call: a filled rounded rectangle, a text, a circle or a
  // path.
  struct Call {
    enum class Kind { kRoundRect, kText, kCircle, kPath };
    Kind kind;
    Rect rect;
    SkColor color;
    // Rounded rectangles.
    int radius = 0;
    // Texts.
    std::u16string text;
    FontList font_list;
    int flags = 0;

    // Drawing state of the call: the surface's scale (device pixels per
    // coordinate unit), anti-aliasing and the looper's shadows.
    float scale = 1.0f;
    bool anti_alias = false;
    ShadowValues shadows;

    // Circles and paths: the centre and radius, or the path; how the
    // shape was drawn (fill or stroke, the stroke's width, the shader).
    Point center;
    float circle_radius = 0;
    SkPath path;
    cc::PaintFlags::Style style = cc::PaintFlags::kFill_Style;
    float stroke_width = 0;
    std::shared_ptr<const cc::PaintShader> shader;
  };

  void DrawCircle(const Point& center, float radius,
                  const cc::PaintFlags& flags);
  void DrawPath(const SkPath& path, const cc::PaintFlags& flags);

  Canvas();
  // A canvas for a surface of `image_scale` device pixels per point: its
  // coordinates are points until UndoDeviceScaleFactor().
  explicit Canvas(float image_scale);
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  ~Canvas();

  // The width and one line's height of `text` (`line_height` and `flags`
  // are accepted for the platform's signature; the stand-in lays out one
  // line).
  static void SizeStringInt(const std::u16string& text,
                            const FontList& font_list,
                            int* width,
                            int* height,
                            int line_height,
                            int flags);

  // Fills `rect` with corners of `radius` in `color` (the platform takes
  // paint flags; a fill colour is all its callers here set).
  void DrawRoundRect(const Rect& rect, int radius, SkColor color);
  void DrawStringRectWithFlags(const std::u16string& text,
                               const FontList& font_list,
                               SkColor color,
                               const Rect& rect,
                               int flags);

  // Fills `rect` with corners of `radius` as `flags` say (colour,
  // anti-aliasing, shadow looper).
  void DrawRoundRect(const Rect& rect, int radius, const cc::PaintFlags& flags);

  float image_scale() const { return image_scale_; }
  // Scales the surface by 1 / image_scale(), so that later coordinates are
  // device pixels; returns image_scale().
  float UndoDeviceScaleFactor();

  const std::vector<Call>& calls() const { return calls_; }

 private:
  std::vector<Call> calls_;
  float image_scale_ = 1.0f;
  // Device pixels per coordinate unit of the next call.
  float scale_ = 1.0f;
};

}  // namespace gfx

#endif  // STANDIN_UI_GFX_CANVAS_H_
