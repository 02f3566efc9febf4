// A canvas element over an 8-bit RGBA buffer: its 2D context, and its
// snapshots encoded as PNG by toDataURL and, off the call, by the blob
// encoder. Both read-backs pass the embedder's read-back step first.
//
//   blink::HTMLCanvasElement canvas(&window, 16, 16);
//   canvas.GetContext2D()->fillRect(0, 0, 8, 8);
//   std::string url = canvas.toDataURL();  // "data:image/png;base64,..."
//
// Threading: the thread of its execution context.

#ifndef STANDIN_THIRD_PARTY_BLINK_RENDERER_CORE_HTML_CANVAS_HTML_CANVAS_ELEMENT_H_
#define STANDIN_THIRD_PARTY_BLINK_RENDERER_CORE_HTML_CANVAS_HTML_CANVAS_ELEMENT_H_

#include <stdint.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/functional/callback.h"
#include "base/memory/raw_ptr.h"

namespace blink {

class CanvasRenderingContext2D;
class ExecutionContext;

// Bytes of a pixel of the canvas's buffer (8-bit RGBA).
inline constexpr size_t kCanvasBytesPerPixel = 4;

class HTMLCanvasElement {
 public:
  using BlobCallback =
      base::OnceCallback<void(std::optional<std::vector<uint8_t>> png)>;

  // `context` (null once the document is gone) outlives the canvas. Starts
  // transparent black.
  HTMLCanvasElement(ExecutionContext* context, int width, int height);
  HTMLCanvasElement(const HTMLCanvasElement&) = delete;
  HTMLCanvasElement& operator=(const HTMLCanvasElement&) = delete;
  ~HTMLCanvasElement();

  int width() const { return width_; }
  int height() const { return height_; }
  ExecutionContext* GetExecutionContext() const { return context_; }
  // Row by row, 4 bytes a pixel.
  std::vector<uint8_t>& pixels() { return pixels_; }
  const std::vector<uint8_t>& pixels() const { return pixels_; }

  // Made on first call; the canvas owns it.
  CanvasRenderingContext2D* GetContext2D();

  // A snapshot as a PNG data URL (the type the engine writes when asked
  // for one it cannot); "data:," for a canvas without pixels.
  std::string toDataURL() const;
  // Encodes a snapshot in a task posted to the current sequence.
  void toBlob(BlobCallback callback) const;

 private:
  const raw_ptr<ExecutionContext> context_;
  const int width_;
  const int height_;
  std::vector<uint8_t> pixels_;
  std::unique_ptr<CanvasRenderingContext2D> context_2d_;
};

}  // namespace blink

#endif  // STANDIN_THIRD_PARTY_BLINK_RENDERER_CORE_HTML_CANVAS_HTML_CANVAS_ELEMENT_H_
