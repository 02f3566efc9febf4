// The MSL writer's function signatures, over a small model of a signature,
// as far as the system changes them: with the option
// `noinlineFunctionsWithOutParameters`, a function of the shader's own
// source, other than "main", whose parameters are all plain and include an
// out or inout one, is written with "__attribute__((noinline)) " before its
// return type. A sampler, texture, image or other opaque parameter (the
// translator's texture-environment structures and "metal::sampler"
// included) keeps the function unmarked: such functions must inline.
//
//   std::string text = sh::EmitFunctionSignature(signature, options);
//   // "__attribute__((noinline)) void f(thread float& x)"
//
// Threading: pure functions.

#ifndef PLATFORM_MAC_THIRD_PARTY_ANGLE_SRC_COMPILER_TRANSLATOR_MSL_EMIT_METAL_H_
#define PLATFORM_MAC_THIRD_PARTY_ANGLE_SRC_COMPILER_TRANSLATOR_MSL_EMIT_METAL_H_

#include <string>
#include <vector>

#include "third_party/angle/include/GLSLANG/ShaderLang.h"

namespace sh {

enum class ParameterQualifier { kIn, kOut, kInOut };

struct FunctionParameter {
  // The written type ("float", "metal::sampler", "ANGLE_TextureEnv<...>").
  std::string type_name;
  ParameterQualifier qualifier = ParameterQualifier::kIn;
  // A sampler, texture, image or other opaque type.
  bool opaque = false;
  bool is_struct = false;
  std::string name;
};

struct FunctionSignature {
  std::string return_type;
  std::string name;
  // False for built-in and translator-internal functions.
  bool from_shader_source = true;
  std::vector<FunctionParameter> parameters;
};

// Whether the option marks `signature` not to be inlined.
bool ShouldMarkNoinline(const FunctionSignature& signature);

// The written signature, for a prototype or a definition.
std::string EmitFunctionSignature(const FunctionSignature& signature,
                                  const ShCompileOptions& options);

}  // namespace sh

#endif  // PLATFORM_MAC_THIRD_PARTY_ANGLE_SRC_COMPILER_TRANSLATOR_MSL_EMIT_METAL_H_
