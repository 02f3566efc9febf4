// The embedder's steps in WebGL's answers, installed at start-up. The
// contexts ask the page's level themselves (types 147 and 148); the steps
// give what the embedder decides for one answer. Unset steps leave the
// platform's answers.
//
// Threading: the context's thread; install before pages run.

#ifndef STANDIN_THIRD_PARTY_BLINK_RENDERER_MODULES_WEBGL_WEBGL_VREMMING_HOOKS_H_
#define STANDIN_THIRD_PARTY_BLINK_RENDERER_MODULES_WEBGL_WEBGL_VREMMING_HOOKS_H_

#include <stdint.h>

#include <optional>
#include <string>

namespace blink {

class ExecutionContext;

// An invented extension: its name and its object's class name.
struct WebGLFakeExtension {
  std::string extension_name;
  std::string class_name;
};

struct WebGLVremmingHooks {
  // How a WebGL 2 context answers `pname` at the page's level: as the
  // platform, with null, or with the driver's integer after
  // `vremme_integer` with the given discard count.
  struct ParameterAnswer {
    enum class Kind { kPlatform, kNull, kVremmedInteger };
    Kind kind = Kind::kPlatform;
    int discard = 0;
  };
  ParameterAnswer (*webgl2_parameter)(ExecutionContext* context,
                                      uint32_t pname) = nullptr;
  int64_t (*vremme_integer)(ExecutionContext& context,
                            int64_t value,
                            int discard) = nullptr;
  // The unmasked vendor (`renderer` false) or renderer string to report.
  std::string (*unmasked_string)(ExecutionContext* context,
                                 bool renderer,
                                 const std::string& real,
                                 bool webgl2) = nullptr;
  // The page's invented extension, when the page shows one.
  std::optional<WebGLFakeExtension> (*fake_extension)(ExecutionContext& context,
                                                      bool webgl2) = nullptr;
};

void SetWebGLVremmingHooks(const WebGLVremmingHooks& hooks);
const WebGLVremmingHooks& GetWebGLVremmingHooks();

}  // namespace blink

#endif  // STANDIN_THIRD_PARTY_BLINK_RENDERER_MODULES_WEBGL_WEBGL_VREMMING_HOOKS_H_
