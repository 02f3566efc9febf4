// The translator's compile options, as far as the Metal back end sets them.
//
//   ShCompileOptions options;
//   options.metal.generateShareableShaders = true;
//
// Plain value; copy freely.

#ifndef THIRD_PARTY_ANGLE_INCLUDE_GLSLANG_SHADERLANG_H_
#define THIRD_PARTY_ANGLE_INCLUDE_GLSLANG_SHADERLANG_H_

struct ShCompileOptionsMetal {
  // The platform's own Metal option.
  bool generateShareableShaders = false;
  // Functions of the shader with out or inout parameters are not inlined.
  bool noinlineFunctionsWithOutParameters = false;
  // The prelude carries helpers that divide a matrix by a scalar.
  bool emulateMatrixScalarDivision = false;
};

struct ShCompileOptions {
  ShCompileOptionsMetal metal;
};

#endif  // THIRD_PARTY_ANGLE_INCLUDE_GLSLANG_SHADERLANG_H_
