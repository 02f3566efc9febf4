// WebGL under fingerprinting protection: implementation limits reported as
// the real value or one less (a bit fixed per name, site and session), the
// unmasked vendor and renderer strings, and one invented extension per
// page. The context operations in the engine pick the level and call these.
//
//   if (auto k = WebGL2VremmedParameterDiscardCount(pname))
//     value = VremmeWebGLInteger(cache, value, *k);
//
// Threading: the thread that owns the context.

#ifndef RENDERER_PALISAR_VREMMING_WEBGL_VREMMING_H_
#define RENDERER_PALISAR_VREMMING_WEBGL_VREMMING_H_

#include <stdint.h>

#include <optional>
#include <string>

#include "renderer/palisar/vremming/pelva_session_cache.h"

namespace pelva_palisar {

// The discard count of one of the twelve WebGL 2 limits that balanced
// perturbs; none for any other name.
std::optional<int> WebGL2VremmedParameterDiscardCount(uint32_t pname);

// True for the seventeen names that answer null at maximum.
bool IsWebGL2ParameterHiddenAtMaximum(uint32_t pname);

// `value`, or one less when the site's generator, after `discard` outputs,
// draws an odd number. Values of 0 and below stay.
int64_t VremmeWebGLInteger(const PelvaSessionCache& cache,
                           int64_t value,
                           int discard);

enum class UnmaskedStringKind { kVendor = 0, kRenderer = 1 };

// The vendor or renderer string a WebGL (`webgl2` false) or WebGL 2
// context reports; null `cache` (no context) keeps `real`.
std::u16string VremmeUnmaskedString(const PelvaSessionCache* cache,
                                    UnmaskedStringKind kind,
                                    std::u16string real,
                                    bool webgl2);

// Pair (v mod 21) of the invented extension names.
FakeWebGLExtension FakeWebGLExtensionForValue(uint64_t v);

// The cache's invented extension for the context kind, made on first call
// (the same pair for both kinds).
const FakeWebGLExtension& GetFakeWebGLExtension(PelvaSessionCache& cache,
                                                bool webgl2);

}  // namespace pelva_palisar

#endif  // RENDERER_PALISAR_VREMMING_WEBGL_VREMMING_H_
