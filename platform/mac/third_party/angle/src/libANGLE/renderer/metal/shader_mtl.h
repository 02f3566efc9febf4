// The Metal back end's translator options for one shader compile, as far as
// the system changes them: below macOS 10.15 every shader gets the
// matrix-by-scalar division helpers, and functions with out parameters are
// kept from inlining on AMD GPUs (vendor 0x1002); "TESSAL_MTL_NOINLINE"
// forces the latter ("0" off, any other non-empty value on).
//
//   ShCompileOptions options;
//   rx::ShaderMtl::SetMetalTranslatorOptions(display.getVendorId(), &options);
//
// Threading: the compiling thread; the variable is read at every compile.

#ifndef PLATFORM_MAC_THIRD_PARTY_ANGLE_SRC_LIBANGLE_RENDERER_METAL_SHADER_MTL_H_
#define PLATFORM_MAC_THIRD_PARTY_ANGLE_SRC_LIBANGLE_RENDERER_METAL_SHADER_MTL_H_

#include <stdint.h>

#include "third_party/angle/include/GLSLANG/ShaderLang.h"

namespace rx {

inline constexpr char kMetalNoinlineVariable[] = "TESSAL_MTL_NOINLINE";
inline constexpr uint32_t kVendorIdAMD = 0x1002;

class ShaderMtl {
 public:
  // Sets the platform's Metal options, then the system's two.
  static void SetMetalTranslatorOptions(uint32_t display_vendor_id,
                                        ShCompileOptions* options);
};

}  // namespace rx

#endif  // PLATFORM_MAC_THIRD_PARTY_ANGLE_SRC_LIBANGLE_RENDERER_METAL_SHADER_MTL_H_
