#include "platform/mac/third_party/angle/src/libANGLE/renderer/metal/shader_mtl.h"

#include <stdlib.h>

#include <string_view>

#include "platform/mac/base/mac/mac_util.h"

namespace rx {

// static
void ShaderMtl::SetMetalTranslatorOptions(uint32_t display_vendor_id,
                                          ShCompileOptions* options) {
  options->metal.generateShareableShaders = true;

  // The Metal compilers of older systems miscompile some inlined functions
  // that write through out parameters on AMD GPUs, and matrix-by-scalar
  // division.
  bool noinline = false;
  if (!IsPlatformVersionAtLeast(kPlatformMacOS, 10, 15, 0)) {
    options->metal.emulateMatrixScalarDivision = true;
    noinline = display_vendor_id == kVendorIdAMD;
  }
  const char* forced = getenv(kMetalNoinlineVariable);
  if (forced && *forced) {
    noinline = std::string_view(forced) != "0";
  }
  options->metal.noinlineFunctionsWithOutParameters = noinline;
}

}  // namespace rx
