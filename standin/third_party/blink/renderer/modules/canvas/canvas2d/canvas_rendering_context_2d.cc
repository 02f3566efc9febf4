/*
 * Draws into, reads from and answers questions about the pixel buffer of the canvas that owns this
 * context. Filled rectangles go straight to the buffer, while rect() only extends a path that the
 * hit tests examine by arithmetic, without looking at pixels. Hit tests and text measuring first
 * ask whether the feature is allowed for the canvas's execution context and otherwise return false
 * or zero metrics. getImageData copies pixels out and lets the embedder's step alter the copy.
 */
#include "third_party/blink/renderer/modules/canvas/canvas2d/canvas_rendering_context_2d.h"

#include <algorithm>
#include <cmath>

#include "components/content_settings/core/common/content_settings_types.h"
#include "third_party/blink/renderer/core/execution_context/vremming_session.h"
#include "third_party/blink/renderer/core/frame/local_dom_window.h"
#include "third_party/blink/renderer/core/html/canvas/canvas_vremming_hooks.h"
#include "third_party/blink/renderer/core/html/canvas/html_canvas_element.h"

namespace blink {
namespace {

constexpr double kGlyphAdvance = 6;
constexpr double kGlyphAscent = 8;
constexpr double kGlyphDescent = 2;

// Negative sizes are normalized: x 4 with width -4 covers 0 up to, but not including, 4. The right
// and bottom edges are outside, so a rectangle of zero width or height contains no point.
bool Inside(const CanvasRect& r, double x, double y) {
  const double left = std::min(r.x, r.x + r.width);
  const double top = std::min(r.y, r.y + r.height);
  return x >= left && x < left + std::abs(r.width) && y >= top &&
         y < top + std::abs(r.height);
}

// Within half the line width of one of the rectangle's edges.
bool OnStroke(const CanvasRect& r, double line_width, double x, double y) {
  const double half = line_width / 2;
  const double left = std::min(r.x, r.x + r.width);
  const double right = std::max(r.x, r.x + r.width);
  const double top = std::min(r.y, r.y + r.height);
  const double bottom = std::max(r.y, r.y + r.height);
  // The stroke is the outer box minus the open inner box. For a 10 by 10 rectangle at the origin
  // and line width 2, the outer box runs from -1 to 11 and the inner from 1 to 9, so (1, 5) hits
  // and (5, 5) does not. When the line is at least as wide as the rectangle, the inner box is
  // empty and the whole outer box hits.
  const bool within_outer = x >= left - half && x <= right + half &&
                            y >= top - half && y <= bottom + half;
  const bool within_inner = x > left + half && x < right - half &&
                            y > top + half && y < bottom - half;
  return within_outer && !within_inner;
}

}  // namespace

CanvasRenderingContext2D::CanvasRenderingContext2D(HTMLCanvasElement* canvas)
    : canvas_(canvas) {}

CanvasRenderingContext2D::~CanvasRenderingContext2D() = default;

void CanvasRenderingContext2D::fillRect(int x, int y, int width, int height) {
  // Clips to the canvas before writing: x -2 with width 5 fills columns 0 to 2. A negative width
  // or height counts as 0 and draws nothing.
  const int left = std::max(x, 0);
  const int top = std::max(y, 0);
  const int right = std::min(x + std::max(width, 0), canvas_->width());
  const int bottom = std::min(y + std::max(height, 0), canvas_->height());
  std::vector<uint8_t>& pixels = canvas_->pixels();
  for (int row = top; row < bottom; ++row) {
    for (int column = left; column < right; ++column) {
      // Overwrites all four channels; a translucent fill style is stored as it is, not blended
      // with what was there.
      std::copy(fill_style_.begin(), fill_style_.end(),
                pixels.begin() +
                    (static_cast<size_t>(row) * canvas_->width() + column) *
                        kCanvasBytesPerPixel);
    }
  }
}

bool CanvasRenderingContext2D::HitTestsAllowed() const {
  return AllowWebFeature(canvas_->GetExecutionContext(),
                         ContentSettingsType::PELVA_WEBCOMPAT_CANVAS);
}

bool CanvasRenderingContext2D::isPointInPath(double x, double y) {
  if (!HitTestsAllowed()) {
    return false;
  }
  // A point inside at least one rectangle is enough, so overlaps do not cancel out; an empty path
  // gives false.
  return std::any_of(path_.rects().begin(), path_.rects().end(),
                     [&](const CanvasRect& r) { return Inside(r, x, y); });
}

bool CanvasRenderingContext2D::isPointInStroke(double x, double y) {
  // The permission check is left to the overload, which handles both the current path and a
  // caller's path.
  return isPointInStroke(path_, x, y);
}

bool CanvasRenderingContext2D::isPointInStroke(const Path2D& path,
                                               double x,
                                               double y) {
  if (!HitTestsAllowed()) {
    return false;
  }
  return std::any_of(
      path.rects().begin(), path.rects().end(),
      [&](const CanvasRect& r) { return OnStroke(r, line_width_, x, y); });
}

ImageData CanvasRenderingContext2D::getImageData(int sx,
                                                 int sy,
                                                 int sw,
                                                 int sh) {
  ImageData image;
  // Returns before the embedder's step, with width and height still 0, for negative sizes too.
  if (sw <= 0 || sh <= 0) {
    return image;
  }
  image.width = sw;
  image.height = sh;
  // The new bytes are zero, so pixels skipped in the loop below stay transparent black.
  image.data.resize(static_cast<size_t>(sw) * sh * kCanvasBytesPerPixel);
  const std::vector<uint8_t>& pixels = canvas_->pixels();
  for (int row = 0; row < sh; ++row) {
    for (int column = 0; column < sw; ++column) {
      const int x = sx + column;
      const int y = sy + row;
      // With sx -1, image column 0 is skipped and canvas column 0 lands in image column 1.
      if (x < 0 || y < 0 || x >= canvas_->width() || y >= canvas_->height()) {
        continue;
      }
      std::copy_n(
          pixels.begin() + (static_cast<size_t>(y) * canvas_->width() + x) *
                               kCanvasBytesPerPixel,
          kCanvasBytesPerPixel,
          image.data.begin() +
              (static_cast<size_t>(row) * sw + column) * kCanvasBytesPerPixel);
    }
  }
  // Runs once over the finished image, including the area outside the canvas, and leaves the
  // canvas's buffer unchanged.
  if (ExecutionContext* context = canvas_->GetExecutionContext();
      context && GetCanvasVremmingHooks().get_image_data) {
    GetCanvasVremmingHooks().get_image_data(
        *context, image.data.data(), image.data.size(), kCanvasBytesPerPixel);
  }
  return image;
}

TextMetrics CanvasRenderingContext2D::measureText(std::u16string_view text) {
  ExecutionContext* context = canvas_->GetExecutionContext();
  // A document without a frame measures nothing.
  if (!context || (context->IsWindow() &&
                   !static_cast<LocalDOMWindow*>(context)->GetFrame())) {
    return {};
  }
  if (!AllowWebFeature(context,
                       ContentSettingsType::PELVA_WEBCOMPAT_LANGUAGE)) {
    return {};
  }
  // The width counts UTF-16 units, so "ab" and a single surrogate pair both measure 12. Empty text
  // has width 0 but keeps the ascent of 8 and descent of 2.
  return {.width = kGlyphAdvance * text.size(),
          .actual_bounding_box_ascent = kGlyphAscent,
          .actual_bounding_box_descent = kGlyphDescent};
}

}  // namespace blink
