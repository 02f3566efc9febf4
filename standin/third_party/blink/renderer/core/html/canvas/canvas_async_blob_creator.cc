/*
 * Holds a canvas's pixels as they stand after the embedder's read-back step and turns them into a
 * PNG on request. The step runs during construction, while the execution context is at hand.
 * Encode then reads only the stored members, so it can run in a later task without touching the
 * canvas or its context.
 */
#include "third_party/blink/renderer/core/html/canvas/canvas_async_blob_creator.h"

#include <utility>

#include "third_party/blink/renderer/core/execution_context/execution_context.h"
#include "third_party/blink/renderer/core/html/canvas/canvas_vremming_hooks.h"
#include "third_party/blink/renderer/platform/image-encoders/image_encoder.h"

namespace blink {
namespace {

// Takes the pixels by value, so the step edits this object's own buffer. It has to run in the
// initializer list because `pixels_` is const afterwards.
std::vector<uint8_t> ReadBack(std::vector<uint8_t> pixels,
                              size_t bytes_per_pixel,
                              ExecutionContext* context) {
  if (context && GetCanvasVremmingHooks().read_back) {
    GetCanvasVremmingHooks().read_back(*context, pixels.data(), pixels.size(),
                                       bytes_per_pixel);
  }
  return pixels;
}

}  // namespace

CanvasAsyncBlobCreator::CanvasAsyncBlobCreator(std::vector<uint8_t> pixels,
                                               int width,
                                               int height,
                                               size_t bytes_per_pixel,
                                               ExecutionContext* context)
    : pixels_(ReadBack(std::move(pixels), bytes_per_pixel, context)),
      width_(width),
      height_(height) {}

CanvasAsyncBlobCreator::~CanvasAsyncBlobCreator() = default;

std::optional<std::vector<uint8_t>> CanvasAsyncBlobCreator::Encode() const {
  return ImageEncoder::EncodePng(pixels_, width_, height_);
}

}  // namespace blink
