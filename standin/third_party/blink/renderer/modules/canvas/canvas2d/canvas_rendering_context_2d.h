// The 2D context of a canvas, as far as drawing filled rectangles, the path
// of rectangles that the hit tests ask about, reading pixels back and
// measuring text go. The hit tests answer false, and text measures nothing,
// where the embedder's protection is at maximum for canvas and for
// language; getImageData passes the embedder's step.
//
//   blink::CanvasRenderingContext2D* ctx = canvas.GetContext2D();
//   ctx->rect(0, 0, 4, 4);
//   ctx->isPointInPath(1, 1);  // true, unless protection is at maximum
//
// Text is measured in a fixed font: each UTF-16 unit 6 pixels wide, 8 above
// the baseline and 2 below. Threading: the canvas's thread.

#ifndef STANDIN_THIRD_PARTY_BLINK_RENDERER_MODULES_CANVAS_CANVAS2D_CANVAS_RENDERING_CONTEXT_2D_H_
#define STANDIN_THIRD_PARTY_BLINK_RENDERER_MODULES_CANVAS_CANVAS2D_CANVAS_RENDERING_CONTEXT_2D_H_

#include <stdint.h>

#include <array>
#include <string_view>
#include <vector>

#include "base/memory/raw_ptr.h"

namespace blink {

class HTMLCanvasElement;

struct ImageData {
  int width = 0;
  int height = 0;
  // Row by row, 8-bit RGBA.
  std::vector<uint8_t> data;
};

struct TextMetrics {
  double width = 0;
  double actual_bounding_box_ascent = 0;
  double actual_bounding_box_descent = 0;
  bool operator==(const TextMetrics&) const = default;
};

struct CanvasRect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
};

// A path of rectangles.
class Path2D {
 public:
  void rect(double x, double y, double width, double height) {
    rects_.push_back({x, y, width, height});
  }
  const std::vector<CanvasRect>& rects() const { return rects_; }

 private:
  std::vector<CanvasRect> rects_;
};

class CanvasRenderingContext2D {
 public:
  // `canvas` owns the context.
  explicit CanvasRenderingContext2D(HTMLCanvasElement* canvas);
  CanvasRenderingContext2D(const CanvasRenderingContext2D&) = delete;
  CanvasRenderingContext2D& operator=(const CanvasRenderingContext2D&) = delete;
  ~CanvasRenderingContext2D();

  void setFillStyle(const std::array<uint8_t, 4>& rgba) { fill_style_ = rgba; }
  void setLineWidth(double width) { line_width_ = width; }
  // Integer device pixels; the part outside the canvas is dropped.
  void fillRect(int x, int y, int width, int height);

  void beginPath() { path_ = Path2D(); }
  void rect(double x, double y, double width, double height) {
    path_.rect(x, y, width, height);
  }

  bool isPointInPath(double x, double y);
  bool isPointInStroke(double x, double y);
  bool isPointInStroke(const Path2D& path, double x, double y);

  // Pixels outside the canvas read transparent black. An empty area gives
  // an empty image.
  ImageData getImageData(int sx, int sy, int sw, int sh);

  TextMetrics measureText(std::u16string_view text);

 private:
  bool HitTestsAllowed() const;

  const raw_ptr<HTMLCanvasElement> canvas_;
  std::array<uint8_t, 4> fill_style_ = {0, 0, 0, 255};
  double line_width_ = 1;
  Path2D path_;
};

}  // namespace blink

#endif  // STANDIN_THIRD_PARTY_BLINK_RENDERER_MODULES_CANVAS_CANVAS2D_CANVAS_RENDERING_CONTEXT_2D_H_
