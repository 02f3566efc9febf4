// What a layer's delegate paints into: a recording canvas at the device
// scale factor. PaintRecorder hands the canvas out for one recording of a
// given size.
//
//   void OnPaintLayer(const ui::PaintContext& context) override {
//     ui::PaintRecorder recorder(context, layer()->size());
//     recorder.canvas()->DrawRoundRect(...);
//   }
//
// Threading: the UI thread.

#ifndef STANDIN_UI_COMPOSITOR_PAINT_CONTEXT_H_
#define STANDIN_UI_COMPOSITOR_PAINT_CONTEXT_H_

#include "base/check.h"
#include "ui/gfx/canvas.h"
#include "ui/gfx/geometry/size.h"

namespace ui {

class PaintContext {
 public:
  // `canvas` outlives the context.
  PaintContext(gfx::Canvas* canvas, float device_scale_factor)
      : canvas_(canvas), device_scale_factor_(device_scale_factor) {
    CHECK(canvas_);
  }
  PaintContext(const PaintContext&) = delete;
  PaintContext& operator=(const PaintContext&) = delete;

  gfx::Canvas* canvas() const { return canvas_; }
  float device_scale_factor() const { return device_scale_factor_; }

 private:
  gfx::Canvas* const canvas_;
  const float device_scale_factor_;
};

class PaintRecorder {
 public:
  // `context` outlives the recorder.
  PaintRecorder(const PaintContext& context, const gfx::Size& recording_size)
      : canvas_(context.canvas()), recording_size_(recording_size) {}
  PaintRecorder(const PaintRecorder&) = delete;
  PaintRecorder& operator=(const PaintRecorder&) = delete;

  gfx::Canvas* canvas() { return canvas_; }
  const gfx::Size& recording_size() const { return recording_size_; }

 private:
  gfx::Canvas* const canvas_;
  const gfx::Size recording_size_;
};

}  // namespace ui

#endif  // STANDIN_UI_COMPOSITOR_PAINT_CONTEXT_H_
