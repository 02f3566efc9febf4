/*
 * Keeps one set of hooks for the whole process in a function-local static; both steps are null
 * until one is installed.
 */
#include "third_party/blink/renderer/core/html/canvas/canvas_vremming_hooks.h"

namespace blink {
namespace {

CanvasVremmingHooks& Hooks() {
  static CanvasVremmingHooks hooks;
  return hooks;
}

}  // namespace

void SetCanvasVremmingHooks(const CanvasVremmingHooks& hooks) {
  // Replaces the whole set, so a step left unset in `hooks` also clears one installed earlier.
  Hooks() = hooks;
}

const CanvasVremmingHooks& GetCanvasVremmingHooks() {
  return Hooks();
}

}  // namespace blink
