// The graphics driver behind WebGL contexts, as a table: its limits and
// strings, its extensions, the programs and shaders it knows, the answer it
// gives every object query, and its drawing buffer. Each query the context
// makes of it is counted, so that a test sees which calls reached it.
//
//   blink::FakeGL gl;
//   gl.integers[blink::gl::kMaxVaryingComponents] = 60;
//   blink::WebGLRenderingContextBase context(&window, &gl, /*webgl2=*/true);
//
// Threading: the context's thread.

#ifndef STANDIN_THIRD_PARTY_BLINK_RENDERER_MODULES_WEBGL_FAKE_GL_H_
#define STANDIN_THIRD_PARTY_BLINK_RENDERER_MODULES_WEBGL_FAKE_GL_H_

#include <stdint.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace blink {

// The GL names the contexts use.
namespace gl {
inline constexpr uint32_t kNoError = 0;
inline constexpr uint32_t kInvalidEnum = 0x0500;
inline constexpr uint32_t kInvalidValue = 0x0501;
inline constexpr uint32_t kInvalidOperation = 0x0502;
inline constexpr uint32_t kVendor = 0x1F00;
inline constexpr uint32_t kRenderer = 0x1F01;
inline constexpr uint32_t kVersion = 0x1F02;
inline constexpr uint32_t kShadingLanguageVersion = 0x8B8C;
inline constexpr uint32_t kUnmaskedVendor = 0x9245;
inline constexpr uint32_t kUnmaskedRenderer = 0x9246;
inline constexpr uint32_t kMaxVaryingComponents = 0x8B4B;
inline constexpr uint32_t kMaxCombinedVertexUniformComponents = 0x8A31;
inline constexpr uint32_t kMaxTextureSize = 0x0D33;
inline constexpr uint32_t kArrayBuffer = 0x8892;
inline constexpr uint32_t kElementArrayBuffer = 0x8893;
inline constexpr uint32_t kFramebuffer = 0x8D40;
inline constexpr uint32_t kRenderbuffer = 0x8D41;
inline constexpr uint32_t kTexture2D = 0x0DE1;
inline constexpr uint32_t kFragmentShader = 0x8B30;
inline constexpr uint32_t kVertexShader = 0x8B31;
inline constexpr uint32_t kLowFloat = 0x8DF0;
inline constexpr uint32_t kHighInt = 0x8DF5;
inline constexpr uint32_t kCompletionStatus = 0x91B1;
}  // namespace gl

inline constexpr char kDebugRendererInfo[] = "WEBGL_debug_renderer_info";

struct FakeGL {
  FakeGL();
  FakeGL(const FakeGL&);
  FakeGL& operator=(const FakeGL&);
  ~FakeGL();

  bool context_lost = false;
  std::map<uint32_t, int64_t> integers;
  std::map<uint32_t, std::string> strings;
  std::vector<std::string> extensions;
  std::set<uint32_t> programs;
  std::set<uint32_t> shaders;
  // The texture bound to TEXTURE_2D; 0 for none.
  uint32_t bound_texture = 0;
  // What every object query (a parameter, a location, a log) answers.
  int64_t object_answer = 7;
  std::string text_answer = "compiled";
  // The precision format answer: range minimum, range maximum, precision.
  int precision[3] = {127, 127, 23};
  // The drawing buffer, 8-bit RGBA, row by row.
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;

  // Queries that reached the driver.
  int calls = 0;
};

}  // namespace blink

#endif  // STANDIN_THIRD_PARTY_BLINK_RENDERER_MODULES_WEBGL_FAKE_GL_H_
