/*
 * Builds the text of a Metal function signature piece by piece, first settling whether it gets the
 * noinline attribute. ShouldMarkNoinline judges that from the signature alone;
 * EmitFunctionSignature combines the answer with the compile option and then writes return type,
 * name and parameters.
 */
#include "platform/mac/third_party/angle/src/compiler/translator/msl/emit_metal.h"

#include <string_view>

namespace sh {
namespace {

constexpr std::string_view kTextureEnvPrefix = "ANGLE_TextureEnv";

bool KeepsInlining(const FunctionParameter& parameter) {
  if (parameter.opaque || parameter.type_name == "metal::sampler") {
    return true;
  }
  // 16 is the length of the prefix, so the bare name with nothing after it counts too.
  return parameter.is_struct && parameter.type_name.size() >= 16 &&
         std::string_view(parameter.type_name).starts_with(kTextureEnvPrefix);
}

// A Metal reference must name its address space, so this prefix goes with the "&" written after
// the type: "thread float& x", but "float x" for an in parameter.
std::string_view QualifierPrefix(ParameterQualifier qualifier) {
  return qualifier == ParameterQualifier::kIn ? "" : "thread ";
}

}  // namespace

bool ShouldMarkNoinline(const FunctionSignature& signature) {
  if (!signature.from_shader_source || signature.name == "main" ||
      signature.parameters.empty()) {
    return false;
  }
  bool writes_out = false;
  // There is no early return on the first out parameter, because a later sampler still has to
  // veto, as in (out float, sampler).
  for (const FunctionParameter& parameter : signature.parameters) {
    if (KeepsInlining(parameter)) {
      return false;
    }
    writes_out |= parameter.qualifier != ParameterQualifier::kIn;
  }
  return writes_out;
}

std::string EmitFunctionSignature(const FunctionSignature& signature,
                                  const ShCompileOptions& options) {
  std::string out;
  if (options.metal.noinlineFunctionsWithOutParameters &&
      ShouldMarkNoinline(signature)) {
    out += "__attribute__((noinline)) ";
  }
  out += signature.return_type;
  out += " ";
  out += signature.name;
  out += "(";
  for (size_t i = 0; i < signature.parameters.size(); ++i) {
    const FunctionParameter& parameter = signature.parameters[i];
    if (i > 0) {
      out += ", ";
    }
    out += QualifierPrefix(parameter.qualifier);
    out += parameter.type_name;
    if (parameter.qualifier != ParameterQualifier::kIn) {
      out += "&";
    }
    out += " ";
    out += parameter.name;
  }
  out += ")";
  return out;
}

}  // namespace sh
