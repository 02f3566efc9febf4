// The blob encoder behind toBlob: takes the canvas's pixels when made
// (passing them through the embedder's read-back step, with the channel
// width of their format) and encodes them as PNG when asked.
//
//   blink::CanvasAsyncBlobCreator creator(pixels, width, height,
//                                         kCanvasBytesPerPixel, context);
//   std::optional<std::vector<uint8_t>> png = creator.Encode();
//
// Threading: made on the canvas's thread; Encode on any, once.

#ifndef STANDIN_THIRD_PARTY_BLINK_RENDERER_CORE_HTML_CANVAS_CANVAS_ASYNC_BLOB_CREATOR_H_
#define STANDIN_THIRD_PARTY_BLINK_RENDERER_CORE_HTML_CANVAS_CANVAS_ASYNC_BLOB_CREATOR_H_

#include <stddef.h>
#include <stdint.h>

#include <optional>
#include <vector>

namespace blink {

class ExecutionContext;

class CanvasAsyncBlobCreator {
 public:
  // `context` null: no read-back step (the document is gone).
  CanvasAsyncBlobCreator(std::vector<uint8_t> pixels,
                         int width,
                         int height,
                         size_t bytes_per_pixel,
                         ExecutionContext* context);
  CanvasAsyncBlobCreator(const CanvasAsyncBlobCreator&) = delete;
  CanvasAsyncBlobCreator& operator=(const CanvasAsyncBlobCreator&) = delete;
  ~CanvasAsyncBlobCreator();

  // None when the encoder fails.
  std::optional<std::vector<uint8_t>> Encode() const;

 private:
  const std::vector<uint8_t> pixels_;
  const int width_;
  const int height_;
};

}  // namespace blink

#endif  // STANDIN_THIRD_PARTY_BLINK_RENDERER_CORE_HTML_CANVAS_CANVAS_ASYNC_BLOB_CREATOR_H_
