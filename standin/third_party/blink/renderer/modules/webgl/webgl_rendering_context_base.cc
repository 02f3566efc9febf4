/*
 * Answers a page's WebGL queries from the driver table once they pass a row of checks: lost
 * context, valid arguments, the page's protection level. The order of those checks is part of the
 * behaviour, since it decides whether a refused query records an error and whether it counts as a
 * driver call. Two pieces of state outlive a query: the pending error, which getError clears, and
 * the set of enabled extensions, which getExtension fills and getParameter consults before it
 * gives out the unmasked strings.
 */
#include "third_party/blink/renderer/modules/webgl/webgl_rendering_context_base.h"

#include <algorithm>
#include <utility>

#include "base/strings/string_util.h"
#include "third_party/blink/renderer/core/execution_context/vremming_session.h"
#include "third_party/blink/renderer/modules/webgl/fake_gl.h"
#include "third_party/blink/renderer/modules/webgl/webgl_vremming_hooks.h"

namespace blink {
namespace {

// Exclusive bound: indices 0 to 3 are answered, and 4 records kInvalidValue.
constexpr uint32_t kActiveInfoLimit = 4;
constexpr uint32_t kVertexAttribLimit = 16;
constexpr uint32_t kFloatVec4 = 0x8B52;

// An extension's script object: a fresh constructor and instance.
scoped_refptr<v8::Object> MakeExtensionObject(const std::string& class_name) {
  // The template is new on each call, so asking twice for one extension gives two distinct
  // objects.
  scoped_refptr<v8::FunctionTemplate> constructor = v8::FunctionTemplate::New();
  constructor->SetClassName(class_name);
  // The tag is what Object.prototype.toString prints, so the object shows as "[object
  // <class_name>]". Combining the two attributes with | gives an int, hence the cast.
  constructor->PrototypeTemplate()->Set(
      v8::Symbol::GetToStringTag(), v8::Value::String(class_name),
      static_cast<v8::PropertyAttribute>(v8::ReadOnly | v8::DontEnum));
  return constructor->NewInstance();
}

}  // namespace

WebGLRenderingContextBase::WebGLRenderingContextBase(ExecutionContext* context,
                                                     FakeGL* gl,
                                                     bool webgl2)
    : context_(context), gl_(gl), webgl2_(webgl2) {}

WebGLRenderingContextBase::~WebGLRenderingContextBase() = default;

uint32_t WebGLRenderingContextBase::getError() {
  // Reads and clears in one step, so a second call in a row gives kNoError.
  return std::exchange(error_, gl::kNoError);
}

ContentSettingsType WebGLRenderingContextBase::WebGLType() const {
  return webgl2_ ? ContentSettingsType::PELVA_WEBCOMPAT_WEBGL2
                 : ContentSettingsType::PELVA_WEBCOMPAT_WEBGL;
}

bool WebGLRenderingContextBase::Allowed() const {
  return Allowed(WebGLType());
}

bool WebGLRenderingContextBase::Allowed(ContentSettingsType type) const {
  // The null test must come first: without a context there is no page setting to look up, and the
  // query is allowed.
  return !context_ || AllowWebFeature(context_, type);
}

void WebGLRenderingContextBase::SynthesizeError(uint32_t error) {
  // The first error stays until getError takes it. If kInvalidEnum is pending when kInvalidValue
  // arrives, getError returns kInvalidEnum and the later one is dropped.
  if (error_ == gl::kNoError) {
    error_ = error;
  }
}

bool WebGLRenderingContextBase::ValidateProgram(uint32_t program) {
  // Looks in the table without counting a driver call. Callers run this before Allowed(), so an
  // unknown program records its error at maximum protection too.
  if (!gl_->programs.contains(program)) {
    SynthesizeError(gl::kInvalidValue);
    return false;
  }
  return true;
}

bool WebGLRenderingContextBase::ValidateShader(uint32_t shader) {
  if (!gl_->shaders.contains(shader)) {
    SynthesizeError(gl::kInvalidValue);
    return false;
  }
  return true;
}

int64_t WebGLRenderingContextBase::DriverAnswer() {
  // Counts the query, so callers come here only after their last check has passed.
  ++gl_->calls;
  return gl_->object_answer;
}

WebGLAny WebGLRenderingContextBase::PlatformParameter(uint32_t pname) {
  const std::string version = webgl2_ ? "WebGL 2.0" : "WebGL 1.0";
  switch (pname) {
    case gl::kVendor:
      return std::string("WebKit");
    case gl::kRenderer:
      return std::string("WebKit WebGL");
    case gl::kVersion:
      ++gl_->calls;
      // A driver version of "ES 3.0" gives "WebGL 2.0 (ES 3.0)". If the table has no such string,
      // operator[] adds an empty one and the brackets stay empty.
      return version + " (" + gl_->strings[gl::kVersion] + ")";
    case gl::kShadingLanguageVersion:
      ++gl_->calls;
      return std::string(webgl2_ ? "WebGL GLSL ES 3.00" : "WebGL GLSL ES 1.0") +
             " (" + gl_->strings[gl::kShadingLanguageVersion] + ")";
    case gl::kUnmaskedVendor:
    case gl::kUnmaskedRenderer: {
      // The page must first have got the extension through getExtension; until then these names
      // are as invalid as unknown ones.
      if (!enabled_extensions_.contains(kDebugRendererInfo)) {
        SynthesizeError(gl::kInvalidEnum);
        return {};
      }
      const bool renderer = pname == gl::kUnmaskedRenderer;
      ++gl_->calls;
      // The unmasked names read the driver's plain kRenderer and kVendor entries, which the fixed
      // "WebKit" answers above never show.
      const std::string& real =
          gl_->strings[renderer ? gl::kRenderer : gl::kVendor];
      if (!GetWebGLVremmingHooks().unmasked_string) {
        return real;
      }
      return GetWebGLVremmingHooks().unmasked_string(context_, renderer, real,
                                                     webgl2_);
    }
  }
  // Uses find rather than operator[], so an unknown name records an error without being added to
  // the table or counted as a call.
  auto it = gl_->integers.find(pname);
  if (it == gl_->integers.end()) {
    SynthesizeError(gl::kInvalidEnum);
    return {};
  }
  ++gl_->calls;
  return it->second;
}

WebGLAny WebGLRenderingContextBase::getParameter(uint32_t pname) {
  if (gl_->context_lost) {
    return {};
  }
  // The embedder's step goes first and can settle the answer. kNull hides the parameter without an
  // error or a driver call; what is not settled here falls through to the platform's answer.
  if (webgl2_ && GetWebGLVremmingHooks().webgl2_parameter) {
    const WebGLVremmingHooks::ParameterAnswer answer =
        GetWebGLVremmingHooks().webgl2_parameter(context_, pname);
    using Kind = WebGLVremmingHooks::ParameterAnswer::Kind;
    if (answer.kind == Kind::kNull) {
      return {};
    }
    // Without a context there is nothing to pass to vremme_integer, so the platform's answer is
    // used.
    if (answer.kind == Kind::kVremmedInteger && context_) {
      auto it = gl_->integers.find(pname);
      ++gl_->calls;
      // A limit the driver lacks enters vremme_integer as 0 and records no error, unlike in
      // PlatformParameter. An embedder whose webgl2_parameter answers kVremmedInteger must install
      // vremme_integer as well, as it is called without a null test.
      const int64_t value = it == gl_->integers.end() ? 0 : it->second;
      return GetWebGLVremmingHooks().vremme_integer(*context_, value,
                                                    answer.discard);
    }
  }
  return PlatformParameter(pname);
}

std::optional<std::vector<std::string>>
WebGLRenderingContextBase::getSupportedExtensions() {
  if (gl_->context_lost) {
    return std::nullopt;
  }
  // A copy, so that the name appended below does not reach the driver's own list.
  std::vector<std::string> names = gl_->extensions;
  if (!context_) {
    return names;
  }
  switch (GetVremmingLevel(context_, WebGLType(), WebVremmingLevel::kOff)) {
    case WebVremmingLevel::kMaximum:
      // The list is this one name, whatever the driver supports.
      return std::vector<std::string>{kDebugRendererInfo};
    case WebVremmingLevel::kBalanced:
      if (GetWebGLVremmingHooks().fake_extension) {
        if (std::optional<WebGLFakeExtension> fake =
                GetWebGLVremmingHooks().fake_extension(*context_, webgl2_)) {
          // getExtension asks the same step, so the listed name can be fetched as long as the step
          // gives the same answer both times.
          names.push_back(fake->extension_name);
        }
      }
      break;
    case WebVremmingLevel::kOff:
      break;
  }
  return names;
}

scoped_refptr<v8::Object> WebGLRenderingContextBase::getExtension(
    const std::string& name) {
  if (gl_->context_lost) {
    return nullptr;
  }
  if (context_) {
    switch (GetVremmingLevel(context_, WebGLType(), WebVremmingLevel::kOff)) {
      case WebVremmingLevel::kMaximum:
        if (name != kDebugRendererInfo) {
          return nullptr;
        }
        break;
      case WebVremmingLevel::kBalanced:
        if (GetWebGLVremmingHooks().fake_extension) {
          std::optional<WebGLFakeExtension> fake =
              GetWebGLVremmingHooks().fake_extension(*context_, webgl2_);
          // A match returns before the driver's list is searched, so the name is not added to
          // enabled_extensions_. The object carries the step's class_name, not the extension name.
          if (fake &&
              base::EqualsCaseInsensitiveASCII(name, fake->extension_name)) {
            return MakeExtensionObject(fake->class_name);
          }
        }
        break;
      case WebVremmingLevel::kOff:
        break;
    }
  }
  auto it =
      std::find_if(gl_->extensions.begin(), gl_->extensions.end(),
                   [&](const std::string& supported) {
                     return base::EqualsCaseInsensitiveASCII(name, supported);
                   });
  if (it == gl_->extensions.end()) {
    return nullptr;
  }
  // Stores the driver's spelling, not the page's. A request in lower case for the debug extension
  // therefore still satisfies the exact lookup in PlatformParameter.
  enabled_extensions_.insert(*it);
  return MakeExtensionObject(*it);
}

std::optional<WebGLActiveInfo> WebGLRenderingContextBase::getActiveAttrib(
    uint32_t program,
    uint32_t index) {
  // The tests stop at the first that fails: a lost context records nothing, an unknown program
  // records kInvalidValue, and at maximum the return comes before the index is looked at, so index
  // 9 leaves no error there.
  if (gl_->context_lost || !ValidateProgram(program) || !Allowed()) {
    return std::nullopt;
  }
  if (index >= kActiveInfoLimit) {
    SynthesizeError(gl::kInvalidValue);
    return std::nullopt;
  }
  return WebGLActiveInfo{"a_position", DriverAnswer(), kFloatVec4};
}

std::optional<WebGLActiveInfo> WebGLRenderingContextBase::getActiveUniform(
    uint32_t program,
    uint32_t index) {
  if (gl_->context_lost || !ValidateProgram(program) || !Allowed()) {
    return std::nullopt;
  }
  if (index >= kActiveInfoLimit) {
    SynthesizeError(gl::kInvalidValue);
    return std::nullopt;
  }
  return WebGLActiveInfo{"u_color", DriverAnswer(), kFloatVec4};
}

std::optional<std::vector<uint32_t>>
WebGLRenderingContextBase::getAttachedShaders(uint32_t program) {
  if (gl_->context_lost || !ValidateProgram(program) || !Allowed()) {
    return std::nullopt;
  }
  ++gl_->calls;
  // Gives the whole shader table in ascending order; the program is validated but does not select
  // among them.
  return std::vector<uint32_t>(gl_->shaders.begin(), gl_->shaders.end());
}

int64_t WebGLRenderingContextBase::getAttribLocation(uint32_t program,
                                                     const std::string& name) {
  if (gl_->context_lost || !ValidateProgram(program) || !Allowed()) {
    // -1 is also GL's answer for an attribute that does not exist, so a hidden location looks like
    // a missing one.
    return -1;
  }
  return DriverAnswer();
}

WebGLAny WebGLRenderingContextBase::getBufferParameter(uint32_t target,
                                                       uint32_t pname) {
  if (gl_->context_lost) {
    return {};
  }
  if (target != gl::kArrayBuffer && target != gl::kElementArrayBuffer) {
    SynthesizeError(gl::kInvalidEnum);
    return {};
  }
  // Asked after the target check, so a wrong target records kInvalidEnum even at maximum.
  if (!Allowed()) {
    return {};
  }
  return DriverAnswer();
}

WebGLAny WebGLRenderingContextBase::getFramebufferAttachmentParameter(
    uint32_t target,
    uint32_t attachment,
    uint32_t pname) {
  if (gl_->context_lost) {
    return {};
  }
  if (target != gl::kFramebuffer) {
    SynthesizeError(gl::kInvalidEnum);
    return {};
  }
  if (!Allowed()) {
    return {};
  }
  return DriverAnswer();
}

WebGLAny WebGLRenderingContextBase::getProgramParameter(uint32_t program,
                                                        uint32_t pname) {
  if (gl_->context_lost || !ValidateProgram(program)) {
    return {};
  }
  // Answered ahead of the protection check and without a driver call: a known program reports
  // completion at every level, so a page that polls for it does not wait forever.
  if (pname == gl::kCompletionStatus) {
    return true;
  }
  if (!Allowed()) {
    return {};
  }
  return DriverAnswer();
}

std::optional<std::string> WebGLRenderingContextBase::getProgramInfoLog(
    uint32_t program) {
  if (gl_->context_lost || !ValidateProgram(program) || !Allowed()) {
    return std::nullopt;
  }
  ++gl_->calls;
  return gl_->text_answer;
}

WebGLAny WebGLRenderingContextBase::getRenderbufferParameter(uint32_t target,
                                                             uint32_t pname) {
  // Protection is asked before the target check here, the reverse of getBufferParameter: at
  // maximum a wrong target leaves no error.
  if (gl_->context_lost || !Allowed()) {
    return {};
  }
  if (target != gl::kRenderbuffer) {
    SynthesizeError(gl::kInvalidEnum);
    return {};
  }
  return DriverAnswer();
}

WebGLAny WebGLRenderingContextBase::getShaderParameter(uint32_t shader,
                                                       uint32_t pname) {
  if (gl_->context_lost || !ValidateShader(shader)) {
    return {};
  }
  // As for programs, completion is reported at every level, but only for a shader the driver
  // knows.
  if (pname == gl::kCompletionStatus) {
    return true;
  }
  if (!Allowed()) {
    return {};
  }
  return DriverAnswer();
}

std::optional<std::string> WebGLRenderingContextBase::getShaderInfoLog(
    uint32_t shader) {
  if (gl_->context_lost || !ValidateShader(shader) || !Allowed()) {
    return std::nullopt;
  }
  ++gl_->calls;
  return gl_->text_answer;
}

std::optional<WebGLShaderPrecisionFormat>
WebGLRenderingContextBase::getShaderPrecisionFormat(uint32_t shader_type,
                                                    uint32_t precision_type) {
  if (gl_->context_lost) {
    return std::nullopt;
  }
  // The precision types are consecutive values, 0x8DF0 to 0x8DF5 with both ends valid, so two
  // comparisons cover them; 0x8DF6 is refused.
  if ((shader_type != gl::kVertexShader &&
       shader_type != gl::kFragmentShader) ||
      precision_type < gl::kLowFloat || precision_type > gl::kHighInt) {
    SynthesizeError(gl::kInvalidEnum);
    return std::nullopt;
  }
  // Counted before the protection check, so a hidden answer still shows as a driver call. It comes
  // back as a format of zeros, not as null.
  ++gl_->calls;
  const WebGLShaderPrecisionFormat format{gl_->precision[0], gl_->precision[1],
                                          gl_->precision[2]};
  if (!Allowed()) {
    return WebGLShaderPrecisionFormat{0, 0, 0};
  }
  return format;
}

std::optional<std::string> WebGLRenderingContextBase::getShaderSource(
    uint32_t shader) {
  if (gl_->context_lost || !ValidateShader(shader) || !Allowed()) {
    return std::nullopt;
  }
  ++gl_->calls;
  return gl_->text_answer;
}

WebGLAny WebGLRenderingContextBase::getTexParameter(uint32_t target,
                                                    uint32_t pname) {
  if (gl_->context_lost) {
    return {};
  }
  // WebGL 1 asks before the binding check, WebGL 2 after it.
  if (!webgl2_ && !Allowed()) {
    return {};
  }
  if (target != gl::kTexture2D || !gl_->bound_texture) {
    SynthesizeError(gl::kInvalidOperation);
    return {};
  }
  if (webgl2_ && !Allowed()) {
    return {};
  }
  return DriverAnswer();
}

WebGLAny WebGLRenderingContextBase::getUniform(uint32_t program,
                                               int64_t location) {
  if (gl_->context_lost || !ValidateProgram(program) || !Allowed()) {
    return {};
  }
  return DriverAnswer();
}

std::optional<int64_t> WebGLRenderingContextBase::getUniformLocation(
    uint32_t program,
    const std::string& name) {
  if (gl_->context_lost || !ValidateProgram(program) || !Allowed()) {
    return std::nullopt;
  }
  return DriverAnswer();
}

WebGLAny WebGLRenderingContextBase::getVertexAttrib(uint32_t index,
                                                    uint32_t pname) {
  // At maximum an index of 16 or more returns here without an error; otherwise it records
  // kInvalidValue below.
  if (gl_->context_lost || !Allowed()) {
    return {};
  }
  if (index >= kVertexAttribLimit) {
    SynthesizeError(gl::kInvalidValue);
    return {};
  }
  return DriverAnswer();
}

int64_t WebGLRenderingContextBase::getVertexAttribOffset(uint32_t index,
                                                         uint32_t pname) {
  // The return type has no null, so a lost context and a hidden answer both give 0. The index is
  // not checked here.
  if (gl_->context_lost || !Allowed()) {
    return 0;
  }
  return DriverAnswer();
}

void WebGLRenderingContextBase::readPixels(int x,
                                           int y,
                                           int width,
                                           int height,
                                           uint8_t* destination,
                                           size_t length) {
  // At maximum nothing is read and nothing recorded.
  if (gl_->context_lost || !Allowed()) {
    return;
  }
  // The sign tests come first because a negative width would turn into a huge size_t. The cast
  // makes the product a size_t: a 2 × 2 read needs 16 bytes, and with 15 nothing is written.
  if (width < 0 || height < 0 ||
      length < static_cast<size_t>(width) * height * 4) {
    SynthesizeError(gl::kInvalidOperation);
    return;
  }
  ++gl_->calls;
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      const int source_x = x + column;
      const int source_y = y + row;
      // With x = -1, column 0 is skipped and column 1 takes source column 0, so pixels keep their
      // place in the destination.
      if (source_x < 0 || source_y < 0 || source_x >= gl_->width ||
          source_y >= gl_->height) {
        continue;
      }
      // The two offsets use different row widths. In a buffer 4 pixels wide, source (1, 2) starts
      // at byte (2 * 4 + 1) * 4 = 36; in a read 2 wide, row 1, column 0 goes to byte 8. pixels
      // must hold width * height * 4 bytes of the drawing buffer.
      std::copy_n(
          gl_->pixels.begin() +
              (static_cast<size_t>(source_y) * gl_->width + source_x) * 4,
          4, destination + (static_cast<size_t>(row) * width + column) * 4);
    }
  }
}

}  // namespace blink
