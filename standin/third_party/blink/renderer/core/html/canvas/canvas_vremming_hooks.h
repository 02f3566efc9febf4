// The embedder's steps at a canvas's pixel read-backs, installed at
// start-up. Each changes 4-channel pixels of `bytes_per_pixel` bytes in
// place, for the canvas's execution context; an unset step leaves them.
//
//   blink::SetCanvasVremmingHooks({.get_image_data = &Perturb,
//                                  .read_back = &Perturb});
//
// Threading: the canvas's thread; install before pages run.

#ifndef STANDIN_THIRD_PARTY_BLINK_RENDERER_CORE_HTML_CANVAS_CANVAS_VREMMING_HOOKS_H_
#define STANDIN_THIRD_PARTY_BLINK_RENDERER_CORE_HTML_CANVAS_CANVAS_VREMMING_HOOKS_H_

#include <stddef.h>
#include <stdint.h>

namespace blink {

class ExecutionContext;

struct CanvasVremmingHooks {
  using Step = void (*)(ExecutionContext& context,
                        uint8_t* data,
                        size_t length,
                        size_t bytes_per_pixel);
  // The image data getImageData built.
  Step get_image_data = nullptr;
  // The pixels toDataURL and the blob encoder are about to encode.
  Step read_back = nullptr;
};

void SetCanvasVremmingHooks(const CanvasVremmingHooks& hooks);
const CanvasVremmingHooks& GetCanvasVremmingHooks();

}  // namespace blink

#endif  // STANDIN_THIRD_PARTY_BLINK_RENDERER_CORE_HTML_CANVAS_CANVAS_VREMMING_HOOKS_H_
