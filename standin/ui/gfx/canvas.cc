/*
 * Records drawing calls in a list instead of painting them. Each drawing method appends one Call
 * holding its arguments, the paint settings it reads and the scale in force at that moment.
 * UndoDeviceScaleFactor changes the scale for later calls only, so its place among the drawing
 * calls matters.
 */
#include "ui/gfx/canvas.h"

namespace gfx {

Canvas::Canvas() = default;
// Both scales start equal; `image_scale_` then stays fixed while `scale_` can change.
Canvas::Canvas(float image_scale)
    : image_scale_(image_scale), scale_(image_scale) {}
Canvas::~Canvas() = default;

// static
void Canvas::SizeStringInt(const std::u16string& text,
                           const FontList& font_list,
                           int* width,
                           int* height,
                           int line_height,
                           int flags) {
  *width = font_list.GetStringWidth(text);
  *height = font_list.GetHeight();
}

void Canvas::DrawRoundRect(const Rect& rect, int radius, SkColor color) {
  // Designated initializers must follow the order in which Call declares its fields. Fields left
  // out keep their defaults, so this overload records no anti-aliasing and no shadows.
  calls_.push_back({.kind = Call::Kind::kRoundRect,
                    .rect = rect,
                    .color = color,
                    .radius = radius,
                    .scale = scale_});
}

void Canvas::DrawRoundRect(const Rect& rect,
                           int radius,
                           const cc::PaintFlags& flags) {
  // The looper may be null, which is recorded as an empty shadow list.
  const cc::DrawLooper* looper = flags.getLooper();
  calls_.push_back({.kind = Call::Kind::kRoundRect,
                    .rect = rect,
                    .color = flags.getColor(),
                    .radius = radius,
                    .scale = scale_,
                    .anti_alias = flags.isAntiAlias(),
                    .shadows = looper ? looper->shadows : ShadowValues()});
}

// With an image scale of 2, `scale_` goes from 2 to 1 and the caller gets 2 to multiply its own
// coordinates by. Each call divides again, so a second one would leave 0.5.
float Canvas::UndoDeviceScaleFactor() {
  scale_ /= image_scale_;
  return image_scale_;
}

void Canvas::DrawStringRectWithFlags(const std::u16string& text,
                                     const FontList& font_list,
                                     SkColor color,
                                     const Rect& rect,
                                     int flags) {
  // The flags are stored as given: alignment and ellipsis are not applied, and `rect` is the
  // caller's rectangle, not the text's extent.
  calls_.push_back({.kind = Call::Kind::kText,
                    .rect = rect,
                    .color = color,
                    .text = text,
                    .font_list = font_list,
                    .flags = flags,
                    .scale = scale_});
}

}  // namespace gfx

namespace gfx {

void Canvas::DrawCircle(const Point& center,
                        float radius,
                        const cc::PaintFlags& flags) {
  // `rect` is not set for a circle, so its extent has to be worked out from `center` and
  // `circle_radius`. The call shares ownership of the shader, which therefore outlives the
  // caller's flags.
  calls_.push_back({.kind = Call::Kind::kCircle,
                    .color = flags.getColor(),
                    .scale = scale_,
                    .anti_alias = flags.isAntiAlias(),
                    .center = center,
                    .circle_radius = radius,
                    .style = flags.getStyle(),
                    .stroke_width = flags.getStrokeWidth(),
                    .shader = flags.shared_shader()});
}

void Canvas::DrawPath(const SkPath& path, const cc::PaintFlags& flags) {
  // The path is held by value, so the record does not depend on the lifetime of the caller's path.
  // As with circles, `rect` is left unset.
  calls_.push_back({.kind = Call::Kind::kPath,
                    .color = flags.getColor(),
                    .scale = scale_,
                    .anti_alias = flags.isAntiAlias(),
                    .path = path,
                    .style = flags.getStyle(),
                    .stroke_width = flags.getStrokeWidth(),
                    .shader = flags.shared_shader()});
}

}  // namespace gfx
