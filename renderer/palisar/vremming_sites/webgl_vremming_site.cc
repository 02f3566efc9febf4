/*
 * Connects the engine's WebGL hooks to the vremming functions. For a WebGL 2 parameter the engine
 * first gets a verdict: leave it alone, answer null, or perturb the integer with a given discard
 * count. The perturbing is a separate hook that takes the real value and that count. The hooks
 * keep no state of their own; values that depend on the session come from the context's session
 * cache.
 */
#include "renderer/palisar/vremming_sites/webgl_vremming_site.h"

#include <optional>
#include <string>

#include "base/feature_list.h"
#include "base/strings/utf_string_conversions.h"
#include "renderer/palisar/vremming/vremming_features.h"
#include "renderer/palisar/vremming/webgl_vremming.h"
#include "renderer/palisar/vremming_sites/pelva_vremming_session.h"
#include "third_party/blink/renderer/core/execution_context/vremming_session.h"
#include "third_party/blink/renderer/modules/webgl/webgl_vremming_hooks.h"

namespace pelva_palisar {
namespace {

using ParameterAnswer = blink::WebGLVremmingHooks::ParameterAnswer;

// Only names listed for the current level get a special answer; the rest fall out of the switch to
// the default answer, which leaves the driver's value. The level is looked up for the WebGL 2
// web-compat type, so excepting that type on a page turns both changes off.
ParameterAnswer WebGL2Parameter(blink::ExecutionContext* context,
                                uint32_t pname) {
  switch (blink::GetVremmingLevel(context,
                                  ContentSettingsType::PELVA_WEBCOMPAT_WEBGL2,
                                  blink::WebVremmingLevel::kOff)) {
    case blink::WebVremmingLevel::kBalanced:
      // Tests whether a count exists, not whether it is nonzero; names without one keep their real
      // value.
      if (std::optional<int> discard =
              WebGL2VremmedParameterDiscardCount(pname)) {
        return {.kind = ParameterAnswer::Kind::kVremmedInteger,
                .discard = *discard};
      }
      break;
    case blink::WebVremmingLevel::kMaximum:
      if (IsWebGL2ParameterHiddenAtMaximum(pname)) {
        return {.kind = ParameterAnswer::Kind::kNull};
      }
      break;
    case blink::WebVremmingLevel::kOff:
      break;
  }
  return {};
}

// With a value of 64 and a discard of 4 the result is 64 or 63, fixed for a site within the
// session; 0 stays 0.
int64_t VremmeInteger(blink::ExecutionContext& context,
                      int64_t value,
                      int discard) {
  return VremmeWebGLInteger(PelvaSessionCacheFrom(context), value, discard);
}

std::string UnmaskedString(blink::ExecutionContext* context,
                           bool renderer,
                           const std::string& real,
                           bool webgl2) {
  return base::UTF16ToUTF8(VremmeUnmaskedString(
      PelvaSessionCacheFrom(context),
      renderer ? UnmaskedStringKind::kRenderer : UnmaskedStringKind::kVendor,
      base::UTF8ToUTF16(real), webgl2));
}

std::optional<blink::WebGLFakeExtension> FakeExtension(
    blink::ExecutionContext& context,
    bool webgl2) {
  // With the feature off no extension is invented, and the session cache is not consulted.
  if (!base::FeatureList::IsEnabled(
          features::kWebGLBalancedFingerprintingProtection)) {
    return std::nullopt;
  }
  const FakeWebGLExtension& pair =
      GetFakeWebGLExtension(PelvaSessionCacheFrom(context), webgl2);
  // The names are converted into new strings, so the result does not depend on the pair it was
  // read from.
  return blink::WebGLFakeExtension{base::UTF16ToUTF8(pair.extension_name),
                                   base::UTF16ToUTF8(pair.class_name)};
}

}  // namespace

void InstallWebGLVremming() {
  blink::SetWebGLVremmingHooks({.webgl2_parameter = &WebGL2Parameter,
                                .vremme_integer = &VremmeInteger,
                                .unmasked_string = &UnmaskedString,
                                .fake_extension = &FakeExtension});
}

}  // namespace pelva_palisar
