// The GL implementations the GPU process may use, and the check of a
// requested one, as far as the system changes them: below macOS 11 ANGLE's
// OpenGL back end is allowed between Metal and SwiftShader, so older Macs
// whose Metal falls short can still draw.
//
//   if (!gl::init::InitializeStaticGLBindingsOneOff(command_line)) ...
//
// Threading: the GPU process's main thread.

#ifndef PLATFORM_MAC_UI_GL_INIT_GL_FACTORY_H_
#define PLATFORM_MAC_UI_GL_INIT_GL_FACTORY_H_

#include <vector>

#include "base/command_line.h"

namespace gl {

enum class ANGLEImplementation {
  kNone = 0,
  kD3D11 = 1,
  kOpenGL = 2,
  kOpenGLES = 3,
  kNull = 4,
  kVulkan = 5,
  kSwiftShader = 6,
  kMetal = 7,
  kDefault = 8,
  kD3D11Warp = 9,
};

// The displays the GL display's initialisation may try, in order.
enum class DisplayType {
  kAngleMetal,
  kAngleOpenGL,
  kAngleOpenGLES,
  kAngleSwiftShader,
};

// In order of preference.
std::vector<ANGLEImplementation> GetAllowedGLImplementations();

// The ANGLE implementation named by a "use-angle" value; kNone when the
// value names none.
ANGLEImplementation GetANGLEImplementationFromName(std::string_view name);

namespace init {
// False when "use-angle" asks for an implementation that is not allowed.
bool InitializeStaticGLBindingsOneOff(const base::CommandLine& command_line);
}  // namespace init

// The candidate displays of gl_display_initializer::GetEGLInitDisplays:
// ANGLE's OpenGL and OpenGL ES displays only when OpenGL is allowed and the
// system offers ANGLE's OpenGL platform.
std::vector<DisplayType> GetEGLInitDisplays(bool system_offers_angle_opengl);

}  // namespace gl

#endif  // PLATFORM_MAC_UI_GL_INIT_GL_FACTORY_H_
