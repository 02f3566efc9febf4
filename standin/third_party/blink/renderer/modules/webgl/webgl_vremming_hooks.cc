/*
 * Keeps one process-wide hook table, all steps null at first; setting it copies over the whole
 * table.
 */
#include "third_party/blink/renderer/modules/webgl/webgl_vremming_hooks.h"

namespace blink {
namespace {

WebGLVremmingHooks& Hooks() {
  static WebGLVremmingHooks hooks;
  return hooks;
}

}  // namespace

void SetWebGLVremmingHooks(const WebGLVremmingHooks& hooks) {
  Hooks() = hooks;
}

const WebGLVremmingHooks& GetWebGLVremmingHooks() {
  return Hooks();
}

}  // namespace blink
