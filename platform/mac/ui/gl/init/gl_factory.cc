/*
 * Decides which ANGLE back ends may be used and in what order their displays are tried.
 * GetAllowedGLImplementations is the one place that looks at the system version; the switch check
 * and the display list both consult it through Allows, so they agree about OpenGL. The switch
 * check only accepts or refuses and does not record the requested implementation.
 */
#include "platform/mac/ui/gl/init/gl_factory.h"

#include <algorithm>

#include "platform/mac/base/mac/mac_util.h"
#include "platform/mac/gpu/config/gpu_finch_features.h"

namespace gl {
namespace {

bool Allows(ANGLEImplementation implementation) {
  std::vector<ANGLEImplementation> allowed = GetAllowedGLImplementations();
  return std::find(allowed.begin(), allowed.end(), implementation) !=
         allowed.end();
}

}  // namespace

std::vector<ANGLEImplementation> GetAllowedGLImplementations() {
  if (base::mac::MacOSVersion() < 110000) {
    return {ANGLEImplementation::kMetal, ANGLEImplementation::kOpenGL,
            ANGLEImplementation::kSwiftShader};
  }
  return {ANGLEImplementation::kMetal, ANGLEImplementation::kSwiftShader};
}

ANGLEImplementation GetANGLEImplementationFromName(std::string_view name) {
  struct {
    std::string_view name;
    ANGLEImplementation implementation;
  } static constexpr kNames[] = {
      {"d3d11", ANGLEImplementation::kD3D11},
      {"gl", ANGLEImplementation::kOpenGL},
      {"gles", ANGLEImplementation::kOpenGLES},
      {"null", ANGLEImplementation::kNull},
      {"vulkan", ANGLEImplementation::kVulkan},
      {"swiftshader", ANGLEImplementation::kSwiftShader},
      {"metal", ANGLEImplementation::kMetal},
      {"default", ANGLEImplementation::kDefault},
      {"d3d11-warp", ANGLEImplementation::kD3D11Warp},
  };
  for (const auto& entry : kNames) {
    // The match is exact and case-sensitive, so Metal with a capital ends as kNone, which is in no
    // allowed list and is refused by the switch check.
    if (entry.name == name) {
      return entry.implementation;
    }
  }
  return ANGLEImplementation::kNone;
}

namespace init {

bool InitializeStaticGLBindingsOneOff(const base::CommandLine& command_line) {
  if (!command_line.HasSwitch(switches::kUseANGLE)) {
    return true;
  }
  ANGLEImplementation requested = GetANGLEImplementationFromName(
      command_line.GetSwitchValueASCII(switches::kUseANGLE));
  // kDefault is in no allowed list and has to be let through by name; gles is a known name but is
  // refused on every version.
  return requested == ANGLEImplementation::kDefault || Allows(requested);
}

}  // namespace init

std::vector<DisplayType> GetEGLInitDisplays(bool system_offers_angle_opengl) {
  std::vector<DisplayType> displays = {DisplayType::kAngleMetal};
  // With both conditions true the order is Metal, OpenGL, OpenGL ES, SwiftShader; otherwise just
  // Metal and SwiftShader.
  if (Allows(ANGLEImplementation::kOpenGL) && system_offers_angle_opengl) {
    displays.push_back(DisplayType::kAngleOpenGL);
    displays.push_back(DisplayType::kAngleOpenGLES);
  }
  displays.push_back(DisplayType::kAngleSwiftShader);
  return displays;
}

}  // namespace gl
