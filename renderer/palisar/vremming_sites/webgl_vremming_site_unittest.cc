/*
 * Runs WebGL contexts over a fake driver on pages of each protection level and checks what scripts
 * would read. MakeGL supplies known driver values, so any difference comes from the protection.
 * Show turns the variant answers into text for comparison. The tests cover perturbed limits,
 * hidden parameters, extensions and unmasked strings, a table of getters run against an
 * unprotected context, error recording and pixel reads. Several tests change the fake between
 * reads, so the order of their steps matters.
 */
#include "renderer/palisar/vremming_sites/webgl_vremming_site.h"

#include <stdint.h>

#include <functional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "base/no_destructor.h"
#include "base/strings/string_number_conversions.h"
#include "base/strings/string_util.h"
#include "base/strings/stringprintf.h"
#include "base/strings/utf_string_conversions.h"
#include "base/test/scoped_feature_list.h"
#include "base/test/task_environment.h"
#include "renderer/palisar/vremming/vremming_features.h"
#include "renderer/palisar/vremming/webgl_vremming.h"
#include "renderer/palisar/vremming_sites/test/vremming_test_page.h"
#include "third_party/blink/renderer/modules/webgl/fake_gl.h"
#include "third_party/blink/renderer/modules/webgl/webgl_rendering_context_base.h"

namespace pelva_palisar {
namespace {

namespace gl = blink::gl;
using blink::WebGLAny;

// The only program and shader names MakeGL registers; any other, such as 99, is invalid to the
// context.
constexpr uint32_t kProgram = 3;
constexpr uint32_t kShader = 5;

// The twelve limits balanced perturbs, then the five names maximum hides
// besides them.
constexpr uint32_t kHiddenAtMaximum[] = {
    0x8B4A, 0x8A2B, 0x9122, 0x8B4B, 0x8C8A, 0x8B49, 0x8A2D, 0x8A2F, 0x8A2E,
    0x8A31, 0x8A33, 0x9125, 0x1F02, 0x8B8C, 0x8CA6, 0x8F36, 0x8F37};

// Fills in enough state for valid calls to succeed: one program, one shader, a bound texture and a
// 2 by 2 image. Each name in the hidden list has a value, so a null for it cannot come from a
// driver with nothing to say.
blink::FakeGL MakeGL() {
  blink::FakeGL fake;
  for (uint32_t pname : kHiddenAtMaximum) {
    fake.integers[pname] = 64;
  }
  // Not in the hidden list, so it serves as the control that must read 16384 at each level.
  fake.integers[gl::kMaxTextureSize] = 16384;
  fake.strings[gl::kVendor] = "Example Graphics";
  fake.strings[gl::kRenderer] = "Example GPU 9000";
  fake.strings[gl::kVersion] = "OpenGL ES 3.0";
  fake.strings[gl::kShadingLanguageVersion] = "OpenGL ES GLSL ES 3.00";
  fake.extensions = {"EXT_color_buffer_float", blink::kDebugRendererInfo};
  fake.programs = {kProgram};
  fake.shaders = {kShader};
  // Nonzero so that getTexParameter passes the bound-texture check; a later test clears it to make
  // that check fail.
  fake.bound_texture = 1;
  fake.width = 2;
  fake.height = 2;
  // Four bytes for each of the 2 by 2 pixels, 16 in all.
  fake.pixels = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  return fake;
}

// The type is lost in the text: the integer 64 and the string "64" look alike. Tests that care
// about the type check the variant itself.
std::string Show(const WebGLAny& value) {
  if (std::holds_alternative<std::monostate>(value)) {
    return "null";
  }
  if (const bool* b = std::get_if<bool>(&value)) {
    return *b ? "true" : "false";
  }
  if (const int64_t* i = std::get_if<int64_t>(&value)) {
    return base::NumberToString(*i);
  }
  // A string is the only alternative left here; a new one added to the variant would need its own
  // branch above.
  return std::get<std::string>(value);
}

// True for exactly eight ASCII letters or digits, and false for a value that is not a string. The
// fake's "Example Graphics" fails on both its length of 16 and its space.
bool IsSessionString(const WebGLAny& value) {
  const std::string* text = std::get_if<std::string>(&value);
  return text && text->size() == 8 &&
         text->find_first_not_of(
             "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqr"
             "stuvwxyz0123456789") == std::string::npos;
}

class WebGLVremmingTest : public testing::Test {
 protected:
  base::test::TaskEnvironment task_environment_;
};

TEST_F(WebGLVremmingTest, BalancedLimitIsRealOrOneLessPerSite) {
  std::set<int64_t> seen;
  for (int site = 0; site < 40; ++site) {
    const std::string url = base::StringPrintf("https://s%d.com/", site);
    VremmingTestPage page({.url = url});
    blink::FakeGL fake = MakeGL();
    blink::WebGLRenderingContextBase context(&page.window(), &fake, true);
    const WebGLAny first = context.getParameter(gl::kMaxVaryingComponents);
    ASSERT_TRUE(std::holds_alternative<int64_t>(first)) << url;
    // The expected value is computed straight from the page's cache with a discard of 4, so the
    // hook must use that same cache and count. Bounds alone would not show that.
    EXPECT_EQ(std::get<int64_t>(first), VremmeWebGLInteger(page.cache(), 64, 4))
        << url;
    seen.insert(std::get<int64_t>(first));
    // A limit that changed between two reads would give the protection away, so the second read
    // must match the first.
    EXPECT_EQ(context.getParameter(gl::kMaxVaryingComponents), first) << url;
    // Another page of the site in the session agrees.
    blink::WebGLRenderingContextBase reloaded(&page.Reload(), &fake, true);
    EXPECT_EQ(reloaded.getParameter(gl::kMaxVaryingComponents), first) << url;
    // A zero limit stays zero; WebGL 1 and other names are the driver's.
    fake.integers[gl::kMaxVaryingComponents] = 0;
    EXPECT_EQ(Show(context.getParameter(gl::kMaxVaryingComponents)), "0");
    blink::WebGLRenderingContextBase webgl1(&page.window(), &fake, false);
    // Restored before the WebGL 1 read, so that 64 there shows an unperturbed limit and not the
    // zero set above.
    fake.integers[gl::kMaxVaryingComponents] = 64;
    EXPECT_EQ(Show(webgl1.getParameter(gl::kMaxVaryingComponents)), "64");
    EXPECT_EQ(Show(context.getParameter(gl::kMaxTextureSize)), "16384");
  }
  // The exact set: both outcomes must turn up among the 40 sites, and nothing else may.
  EXPECT_EQ(seen, (std::set<int64_t>{63, 64}));
}

TEST_F(WebGLVremmingTest, ParametersByLevel) {
  // The last row is the exception to watch: maximum hides these names from WebGL 2 only, so a
  // WebGL 1 context still reports its version.
  static constexpr struct {
    VremmingLevel level;
    bool webgl2;
    const char* version;
  } kCases[] = {
      {VremmingLevel::kBalanced, true, "WebGL 2.0 (OpenGL ES 3.0)"},
      {VremmingLevel::kMaximum, true, "null"},
      {VremmingLevel::kOff, true, "WebGL 2.0 (OpenGL ES 3.0)"},
      {VremmingLevel::kMaximum, false, "WebGL 1.0 (OpenGL ES 3.0)"},
  };
  for (const auto& c : kCases) {
    VremmingTestPage page({.level = c.level});
    blink::FakeGL fake = MakeGL();
    blink::WebGLRenderingContextBase context(&page.window(), &fake, c.webgl2);
    // The row's index, for failure messages. It works because c is a reference into kCases; a copy
    // would have an unrelated address.
    const int which = static_cast<int>(&c - kCases);
    EXPECT_EQ(Show(context.getParameter(gl::kVersion)), c.version) << which;
    const bool hidden = c.level == VremmingLevel::kMaximum && c.webgl2;
    for (uint32_t pname : kHiddenAtMaximum) {
      // Compares only null or not null, since at balanced a limit may rightly read 63 instead of
      // 64.
      EXPECT_EQ(Show(context.getParameter(pname)) == "null", hidden)
          << which << " pname " << pname;
    }
    EXPECT_EQ(Show(context.getParameter(gl::kMaxTextureSize)), "16384")
        << which;
  }
}

TEST_F(WebGLVremmingTest, ExtensionsAndStringsAtMaximum) {
  VremmingTestPage page({.level = VremmingLevel::kMaximum});
  blink::FakeGL fake = MakeGL();
  blink::WebGLRenderingContextBase context(&page.window(), &fake, true);
  // The driver offers two extensions; EXT_color_buffer_float is left out and only the debug one is
  // named.
  EXPECT_EQ(context.getSupportedExtensions(),
            std::vector<std::string>{blink::kDebugRendererInfo});
  EXPECT_EQ(context.getExtension("EXT_color_buffer_float"), nullptr);
  // The lower-case spelling is refused here, while the exact name is accepted a few lines on.
  EXPECT_EQ(context.getExtension("webgl_debug_renderer_info"), nullptr);
  // Without the extension the unmasked names are an error.
  EXPECT_EQ(Show(context.getParameter(gl::kUnmaskedVendor)), "null");
  // Reading the error also clears it, so it does not carry over into later checks.
  EXPECT_EQ(context.getError(), gl::kInvalidEnum);
  // Has an effect beyond the null check: it enables the extension on this context, which the two
  // reads below depend on.
  ASSERT_NE(context.getExtension(blink::kDebugRendererInfo), nullptr);

  const WebGLAny vendor = context.getParameter(gl::kUnmaskedVendor);
  const WebGLAny renderer = context.getParameter(gl::kUnmaskedRenderer);
  EXPECT_TRUE(IsSessionString(vendor)) << Show(vendor);
  EXPECT_TRUE(IsSessionString(renderer)) << Show(renderer);
  // Vendor and renderer are derived separately; equal strings would mean that the kind is ignored.
  EXPECT_NE(vendor, renderer);
  // A second page with the same URL and token, alive beside the first. Its equal vendor string
  // shows that the value belongs to the site and session, not to one context or window.
  VremmingTestPage again({.level = VremmingLevel::kMaximum});
  blink::WebGLRenderingContextBase other(&again.window(), &fake, true);
  // Enabling is per context, so this one must ask for the extension itself before it may read the
  // vendor.
  other.getExtension(blink::kDebugRendererInfo);
  EXPECT_EQ(other.getParameter(gl::kUnmaskedVendor), vendor);

  // Supported or not, that one name is all a page is told of.
  fake.extensions = {};
  EXPECT_EQ(context.getSupportedExtensions(),
            std::vector<std::string>{blink::kDebugRendererInfo});
}

TEST_F(WebGLVremmingTest, BalancedStringsAndFakeExtensionFollowTheFeature) {
  for (bool feature : {false, true}) {
    // Declared before the page so that the feature state is set when the page is built and lasts
    // until it is gone; each pass of the loop starts with a fresh override.
    base::test::ScopedFeatureList features;
    features.InitWithFeatureState(
        features::kWebGLBalancedFingerprintingProtection, feature);
    VremmingTestPage page({.url = "https://a.com/"});
    blink::FakeGL fake = MakeGL();
    blink::WebGLRenderingContextBase webgl2(&page.window(), &fake, true);
    blink::WebGLRenderingContextBase webgl1(&page.window(), &fake, false);
    webgl2.getExtension(blink::kDebugRendererInfo);
    // At balanced with the feature on the answer is a fixed generic string, unlike the
    // random-looking one at maximum; with it off the driver's own string comes through.
    EXPECT_EQ(Show(webgl2.getParameter(gl::kUnmaskedVendor)),
              feature ? "WebKit" : "Example Graphics");
    EXPECT_EQ(Show(webgl2.getParameter(gl::kUnmaskedRenderer)),
              feature ? "WebKit WebGL" : "Example GPU 9000");

    // Starts from the driver's list, because the invented name is expected after the real ones.
    std::vector<std::string> expected = fake.extensions;
    // Asked of the cache directly, so a name is available even with the feature off, to check that
    // the context does not know it.
    const FakeWebGLExtension pair =
        GetFakeWebGLExtension(page.cache(), /*webgl2=*/true);
    const std::string name = base::UTF16ToUTF8(pair.extension_name);
    const std::string class_name = base::UTF16ToUTF8(pair.class_name);
    if (feature) {
      expected.push_back(name);
    }
    EXPECT_EQ(webgl2.getSupportedExtensions(), expected) << feature;
    // The same list as for WebGL 2: the page's two kinds of context show one invented extension.
    EXPECT_EQ(webgl1.getSupportedExtensions(), expected) << feature;

    // Asked for in upper case, so the lookup of the invented name must ignore case.
    scoped_refptr<v8::Object> first =
        webgl2.getExtension(base::ToUpperASCII(name));
    EXPECT_EQ(first != nullptr, feature) << name;
    // The object is null without the feature, and the checks below dereference it.
    if (!feature) {
      continue;
    }
    EXPECT_EQ(first->GetConstructorName(), class_name);
    // Read through the object, while the attribute check further down looks at the prototype,
    // where the tag is defined.
    const v8::Value tag = first->Get(v8::Symbol::GetToStringTag());
    ASSERT_TRUE(tag.IsString());
    EXPECT_EQ(tag.StringValue(), class_name);
    // Exact equality also rules out DontDelete, so the tag is read-only, not enumerable and
    // configurable, as on a Web IDL interface's prototype.
    EXPECT_EQ(first->GetPrototype()->GetPropertyAttributes(
                  v8::Symbol::GetToStringTag()),
              v8::ReadOnly | v8::DontEnum);
    scoped_refptr<v8::Object> second = webgl1.getExtension(name);
    ASSERT_NE(second, nullptr);
    // Each context makes its own object and prototype; only the class name is shared. A shared
    // object would let a script link the two contexts.
    EXPECT_NE(first, second);
    EXPECT_NE(first->GetPrototype(), second->GetPrototype());
    EXPECT_EQ(second->GetConstructorName(), class_name);
  }
}

// Each getter with arguments that pass the platform's checks, its answer
// shown as text.
struct Getter {
  const char* name;
  std::function<std::string(blink::WebGLRenderingContextBase&)> call;
  // The expected text at maximum. It is "null" except for getters that return a plain number.
  const char* at_maximum;
};

// Keeps a missing text apart from an empty one: the first shows as "null", the second as nothing.
std::string ShowOptional(const std::optional<std::string>& text) {
  return text ? *text : "null";
}

// Built on first use and never destroyed, so the table needs no destructor at exit and its
// reference stays valid.
const std::vector<Getter>& Getters() {
  using C = blink::WebGLRenderingContextBase;
  static const base::NoDestructor<std::vector<Getter>> getters({
      {"getActiveAttrib",
       [](C& c) {
         auto info = c.getActiveAttrib(kProgram, 0);
         return info ? info->name : "null";
       },
       "null"},
      {"getActiveUniform",
       [](C& c) {
         auto info = c.getActiveUniform(kProgram, 0);
         return info ? info->name : "null";
       },
       "null"},
      {"getAttachedShaders",
       [](C& c) {
         auto shaders = c.getAttachedShaders(kProgram);
         return shaders ? base::NumberToString(shaders->size()) : "null";
       },
       "null"},
      {"getAttribLocation",
       [](C& c) {
         // The return type is a plain number and cannot be null, so maximum answers -1, GL's value
         // for a name not found. The offset getter at the end of the table answers 0 for the same
         // reason.
         return base::NumberToString(c.getAttribLocation(kProgram, "a"));
       },
       "-1"},
      {"getBufferParameter",
       [](C& c) { return Show(c.getBufferParameter(gl::kArrayBuffer, 0)); },
       "null"},
      {"getFramebufferAttachmentParameter",
       [](C& c) {
         return Show(
             c.getFramebufferAttachmentParameter(gl::kFramebuffer, 0, 0));
       },
       "null"},
      {"getProgramParameter",
       [](C& c) { return Show(c.getProgramParameter(kProgram, 0)); }, "null"},
      {"getProgramInfoLog",
       [](C& c) { return ShowOptional(c.getProgramInfoLog(kProgram)); },
       "null"},
      {"getRenderbufferParameter",
       [](C& c) {
         return Show(c.getRenderbufferParameter(gl::kRenderbuffer, 0));
       },
       "null"},
      {"getShaderParameter",
       [](C& c) { return Show(c.getShaderParameter(kShader, 0)); }, "null"},
      {"getShaderInfoLog",
       [](C& c) { return ShowOptional(c.getShaderInfoLog(kShader)); }, "null"},
      {"getShaderSource",
       [](C& c) { return ShowOptional(c.getShaderSource(kShader)); }, "null"},
      {"getTexParameter",
       [](C& c) { return Show(c.getTexParameter(gl::kTexture2D, 0)); }, "null"},
      {"getUniform", [](C& c) { return Show(c.getUniform(kProgram, 0)); },
       "null"},
      {"getUniformLocation",
       [](C& c) {
         auto location = c.getUniformLocation(kProgram, "u");
         return location ? base::NumberToString(*location) : "null";
       },
       "null"},
      {"getVertexAttrib", [](C& c) { return Show(c.getVertexAttrib(0, 0)); },
       "null"},
      {"getVertexAttribOffset",
       [](C& c) { return base::NumberToString(c.getVertexAttribOffset(0, 0)); },
       "0"},
  });
  return *getters;
}

TEST_F(WebGLVremmingTest, GettersAnswerNothingAtMaximum) {
  for (bool webgl2 : {false, true}) {
    for (VremmingLevel level : {VremmingLevel::kBalanced, VremmingLevel::kOff,
                                VremmingLevel::kMaximum}) {
      VremmingTestPage page({.level = level});
      blink::FakeGL fake = MakeGL();
      blink::WebGLRenderingContextBase context(&page.window(), &fake, webgl2);
      // The baseline context has no window, and so no protection, and its own fake driver. Sharing
      // one fake would let the baseline's calls disturb the call count checked below.
      blink::FakeGL platform_fake = MakeGL();
      blink::WebGLRenderingContextBase platform(nullptr, &platform_fake,
                                                webgl2);
      const bool maximum = level == VremmingLevel::kMaximum;
      for (const Getter& getter : Getters()) {
        // Compared with the count after the call, in both directions: below maximum it must have
        // moved, which shows that the getter really reaches the driver when nothing blocks it.
        const int calls = fake.calls;
        EXPECT_EQ(getter.call(context),
                  maximum ? getter.at_maximum : getter.call(platform))
            << getter.name << " webgl2 " << webgl2 << " level "
            << static_cast<int>(level);
        // At maximum the driver is not asked.
        EXPECT_EQ(fake.calls == calls, maximum) << getter.name;
        // The empty answer at maximum must come without a GL error, or a script could tell it from
        // an ordinary one.
        EXPECT_EQ(context.getError(), gl::kNoError) << getter.name;
      }
      const std::optional<blink::WebGLShaderPrecisionFormat> format =
          context.getShaderPrecisionFormat(gl::kVertexShader, gl::kLowFloat);
      // Zeros in a present format at maximum, not a missing one; a missing format is the answer to
      // an invalid enum. Below maximum the values are those of a 32-bit float, a range of 127 both
      // ways and 23 bits of precision, even though low precision was asked for.
      const blink::WebGLShaderPrecisionFormat expected =
          maximum ? blink::WebGLShaderPrecisionFormat{0, 0, 0}
                  : blink::WebGLShaderPrecisionFormat{127, 127, 23};
      EXPECT_EQ(format, expected);
      // Completion status is answered before the check.
      EXPECT_EQ(
          Show(context.getProgramParameter(kProgram, gl::kCompletionStatus)),
          "true");
    }
  }
}

TEST_F(WebGLVremmingTest, InvalidArgumentsStillRecordTheirErrorAtMaximum) {
  VremmingTestPage page({.level = VremmingLevel::kMaximum});
  blink::FakeGL fake = MakeGL();
  blink::WebGLRenderingContextBase context(&page.window(), &fake, true);
  // No program 99 exists in the fake. The error shows that arguments are checked before the level
  // answers; otherwise this would be a silent null.
  EXPECT_EQ(context.getActiveAttrib(99, 0), std::nullopt);
  EXPECT_EQ(context.getError(), gl::kInvalidValue);
  EXPECT_EQ(Show(context.getBufferParameter(0x1234, 0)), "null");
  EXPECT_EQ(context.getError(), gl::kInvalidEnum);
  // Missing, not the zeros that valid arguments get at maximum.
  EXPECT_EQ(context.getShaderPrecisionFormat(0x1234, gl::kLowFloat),
            std::nullopt);
  EXPECT_EQ(context.getError(), gl::kInvalidEnum);
  // The WebGL 2 texture check comes first; WebGL 1's comes after the level.
  fake.bound_texture = 0;
  // Null is also the plain answer at maximum, so only the recorded error shows that the texture
  // check ran first.
  EXPECT_EQ(Show(context.getTexParameter(gl::kTexture2D, 0)), "null");
  EXPECT_EQ(context.getError(), gl::kInvalidOperation);
  blink::WebGLRenderingContextBase webgl1(&page.window(), &fake, false);
  EXPECT_EQ(Show(webgl1.getTexParameter(gl::kTexture2D, 0)), "null");
  // Same unbound texture and same null, but no error: here the level answered before the binding
  // was looked at.
  EXPECT_EQ(webgl1.getError(), gl::kNoError);
}

TEST_F(WebGLVremmingTest, ReadPixelsIsRealBelowMaximumAndNothingAtIt) {
  for (VremmingLevel level : {VremmingLevel::kBalanced, VremmingLevel::kOff,
                              VremmingLevel::kMaximum}) {
    VremmingTestPage page({.level = level});
    blink::FakeGL fake = MakeGL();
    blink::WebGLRenderingContextBase context(&page.window(), &fake, true);
    // The fill value occurs nowhere in the fake's pixels, which run from 1 to 16, so an untouched
    // buffer cannot be mistaken for a written one.
    std::vector<uint8_t> pixels(16, 0xEE);
    context.readPixels(0, 0, 2, 2, pixels.data(), pixels.size());
    // At maximum the caller's buffer keeps its old bytes; it is not cleared to zero.
    EXPECT_EQ(pixels, level == VremmingLevel::kMaximum
                          ? std::vector<uint8_t>(16, 0xEE)
                          : fake.pixels)
        << static_cast<int>(level);
    // Holds at maximum too, so the skipped read leaves no trace in the error state.
    EXPECT_EQ(context.getError(), gl::kNoError);
  }
}

}  // namespace
}  // namespace pelva_palisar
