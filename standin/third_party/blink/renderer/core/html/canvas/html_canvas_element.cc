/*
 * Owns a canvas's pixel buffer and produces PNG snapshots of it. The 2D context draws straight
 * into that buffer, while both export paths work on a copy, which passes the embedder's read-back
 * step before encoding. toDataURL does all of this within the call; toBlob copies and runs the
 * step at once, but leaves encoding to a posted task.
 */
#include "third_party/blink/renderer/core/html/canvas/html_canvas_element.h"

#include <utility>

#include "base/base64.h"
#include "base/functional/bind.h"
#include "base/task/sequenced_task_runner.h"
#include "third_party/blink/renderer/core/html/canvas/canvas_async_blob_creator.h"
#include "third_party/blink/renderer/core/html/canvas/canvas_vremming_hooks.h"
#include "third_party/blink/renderer/modules/canvas/canvas2d/canvas_rendering_context_2d.h"
#include "third_party/blink/renderer/platform/image-encoders/image_encoder.h"

namespace blink {

// Negative sizes become 0, which leaves the buffer empty. The buffer's size is computed from
// `width_` and `height_`, so those must stay declared before `pixels_`. A 16 by 16 canvas gets
// 1024 zeroed bytes.
HTMLCanvasElement::HTMLCanvasElement(ExecutionContext* context,
                                     int width,
                                     int height)
    : context_(context),
      width_(width > 0 ? width : 0),
      height_(height > 0 ? height : 0),
      pixels_(static_cast<size_t>(width_) * height_ * kCanvasBytesPerPixel) {}

HTMLCanvasElement::~HTMLCanvasElement() = default;

CanvasRenderingContext2D* HTMLCanvasElement::GetContext2D() {
  if (!context_2d_) {
    context_2d_ = std::make_unique<CanvasRenderingContext2D>(this);
  }
  return context_2d_.get();
}

std::string HTMLCanvasElement::toDataURL() const {
  if (pixels_.empty()) {
    return "data:,";
  }
  // The encoding buffer, read back before it is encoded.
  std::vector<uint8_t> buffer = pixels_;
  // The step writes in place, so it is given the copy: the canvas keeps what was drawn, and a
  // later export starts from unmodified pixels.
  if (context_ && GetCanvasVremmingHooks().read_back) {
    GetCanvasVremmingHooks().read_back(*context_, buffer.data(), buffer.size(),
                                       kCanvasBytesPerPixel);
  }
  std::optional<std::vector<uint8_t>> png =
      ImageEncoder::EncodePng(buffer, width_, height_);
  if (!png) {
    return "data:,";
  }
  return "data:image/png;base64," + base::Base64Encode(*png);
}

void HTMLCanvasElement::toBlob(BlobCallback callback) const {
  // The creator copies the pixels now, so drawing done before the task runs does not show in the
  // blob.
  auto creator = std::make_unique<CanvasAsyncBlobCreator>(
      pixels_, width_, height_, kCanvasBytesPerPixel, context_);
  base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
      FROM_HERE, base::BindOnce(
                     [](std::unique_ptr<CanvasAsyncBlobCreator> creator,
                        BlobCallback callback) {
                       // The callback receives nullopt when encoding fails.
                       std::move(callback).Run(creator->Encode());
                     },
                     std::move(creator), std::move(callback)));
}

}  // namespace blink
