// What a shader draws outside the span it is defined on.
//
//   cc::PaintShader::MakeLinearGradient(..., SkTileMode::kClamp);
//
// Constants.

#ifndef STANDIN_THIRD_PARTY_SKIA_INCLUDE_CORE_SKTILEMODE_H_
#define STANDIN_THIRD_PARTY_SKIA_INCLUDE_CORE_SKTILEMODE_H_

enum class SkTileMode { kClamp, kRepeat, kMirror, kDecal };

#endif  // STANDIN_THIRD_PARTY_SKIA_INCLUDE_CORE_SKTILEMODE_H_
