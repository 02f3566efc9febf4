// A WebGL 1 or WebGL 2 context over a FakeGL: parameters, extensions, the
// object queries, shader precision and reading pixels back. Its answers
// follow the page's fingerprinting protection for WebGL (147) or WebGL 2
// (148): off answers as the platform; balanced perturbs the WebGL 2 limits
// and, with the embedder's feature, the unmasked strings and the extension
// list; maximum hides what identifies the machine. Without an execution
// context (a canvas whose document is gone) it answers as the platform.
//
//   blink::WebGLRenderingContextBase gl(&window, &fake_gl, /*webgl2=*/true);
//   blink::WebGLAny limit = gl.getParameter(blink::gl::kMaxVaryingComponents);
//
// Errors are recorded as the platform records them (getError takes the
// last). Threading: the context's thread.

#ifndef STANDIN_THIRD_PARTY_BLINK_RENDERER_MODULES_WEBGL_WEBGL_RENDERING_CONTEXT_BASE_H_
#define STANDIN_THIRD_PARTY_BLINK_RENDERER_MODULES_WEBGL_WEBGL_RENDERING_CONTEXT_BASE_H_

#include <stddef.h>
#include <stdint.h>

#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "base/memory/raw_ptr.h"
#include "base/memory/scoped_refptr.h"
#include "components/content_settings/core/common/content_settings_types.h"
#include "v8/include/v8.h"

namespace blink {

class ExecutionContext;
struct FakeGL;

// A script value of a WebGL answer: null, a boolean, an integer or a
// string.
using WebGLAny = std::variant<std::monostate, bool, int64_t, std::string>;

struct WebGLActiveInfo {
  std::string name;
  int64_t size = 0;
  uint32_t type = 0;
};

struct WebGLShaderPrecisionFormat {
  int range_min = 0;
  int range_max = 0;
  int precision = 0;
  bool operator==(const WebGLShaderPrecisionFormat&) const = default;
};

class WebGLRenderingContextBase {
 public:
  // `context` (null: no execution context) and `gl` outlive it.
  WebGLRenderingContextBase(ExecutionContext* context, FakeGL* gl, bool webgl2);
  WebGLRenderingContextBase(const WebGLRenderingContextBase&) = delete;
  WebGLRenderingContextBase& operator=(const WebGLRenderingContextBase&) =
      delete;
  ~WebGLRenderingContextBase();

  bool IsWebGL2() const { return webgl2_; }
  // The last error recorded, then none.
  uint32_t getError();

  WebGLAny getParameter(uint32_t pname);
  // Null for a lost context.
  std::optional<std::vector<std::string>> getSupportedExtensions();
  // The extension's object, null when unsupported or hidden.
  scoped_refptr<v8::Object> getExtension(const std::string& name);

  std::optional<WebGLActiveInfo> getActiveAttrib(uint32_t program,
                                                 uint32_t index);
  std::optional<WebGLActiveInfo> getActiveUniform(uint32_t program,
                                                  uint32_t index);
  std::optional<std::vector<uint32_t>> getAttachedShaders(uint32_t program);
  int64_t getAttribLocation(uint32_t program, const std::string& name);
  WebGLAny getBufferParameter(uint32_t target, uint32_t pname);
  WebGLAny getFramebufferAttachmentParameter(uint32_t target,
                                             uint32_t attachment,
                                             uint32_t pname);
  WebGLAny getProgramParameter(uint32_t program, uint32_t pname);
  std::optional<std::string> getProgramInfoLog(uint32_t program);
  WebGLAny getRenderbufferParameter(uint32_t target, uint32_t pname);
  WebGLAny getShaderParameter(uint32_t shader, uint32_t pname);
  std::optional<std::string> getShaderInfoLog(uint32_t shader);
  std::optional<WebGLShaderPrecisionFormat> getShaderPrecisionFormat(
      uint32_t shader_type,
      uint32_t precision_type);
  std::optional<std::string> getShaderSource(uint32_t shader);
  WebGLAny getTexParameter(uint32_t target, uint32_t pname);
  WebGLAny getUniform(uint32_t program, int64_t location);
  std::optional<int64_t> getUniformLocation(uint32_t program,
                                            const std::string& name);
  WebGLAny getVertexAttrib(uint32_t index, uint32_t pname);
  int64_t getVertexAttribOffset(uint32_t index, uint32_t pname);
  // Writes width × height RGBA pixels into `destination` (of `length`
  // bytes); the part outside the drawing buffer is left as it was.
  void readPixels(int x,
                  int y,
                  int width,
                  int height,
                  uint8_t* destination,
                  size_t length);

 private:
  ContentSettingsType WebGLType() const;
  // False at the maximum level of `type` (147 + WebGL 2 flag by default).
  bool Allowed() const;
  bool Allowed(ContentSettingsType type) const;
  // The platform's checks; each records its error when it fails.
  bool ValidateProgram(uint32_t program);
  bool ValidateShader(uint32_t shader);
  void SynthesizeError(uint32_t error);
  // A query that reached the driver.
  int64_t DriverAnswer();
  WebGLAny PlatformParameter(uint32_t pname);

  const raw_ptr<ExecutionContext> context_;
  const raw_ptr<FakeGL> gl_;
  const bool webgl2_;
  uint32_t error_ = 0;
  std::set<std::string> enabled_extensions_;
};

}  // namespace blink

#endif  // STANDIN_THIRD_PARTY_BLINK_RENDERER_MODULES_WEBGL_WEBGL_RENDERING_CONTEXT_BASE_H_
