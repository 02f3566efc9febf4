// The prelude the MSL writer puts ahead of each shader, as far as the
// system changes it: with the option `emulateMatrixScalarDivision`, a
// shader that divides a matrix (at least 2 by 2) by a plain scalar gets the
// in-place division helper (for "/=" and "/") and the by-value one (for
// "/"), each at most once and in that order.
//
//   std::string prelude = sh::EmitMatrixScalarDivisionHelpers(divisions, options);
//
// Threading: pure functions.

#ifndef PLATFORM_MAC_THIRD_PARTY_ANGLE_SRC_COMPILER_TRANSLATOR_MSL_PROGRAM_PRELUDE_H_
#define PLATFORM_MAC_THIRD_PARTY_ANGLE_SRC_COMPILER_TRANSLATOR_MSL_PROGRAM_PRELUDE_H_

#include <string>
#include <vector>

#include "third_party/angle/include/GLSLANG/ShaderLang.h"

namespace sh {

struct OperandType {
  bool is_matrix = false;
  int columns = 1;
  int rows = 1;
  bool is_scalar = false;
  bool is_struct = false;
  bool is_array = false;
};

// One "/" or "/=" of the shader.
struct Division {
  bool is_assignment = false;
  OperandType left;
  OperandType right;
};

inline constexpr char kMatrixDivideInPlaceName[] = "ANGLE_divide_in_place";
inline constexpr char kMatrixDivideName[] = "ANGLE_divide";

// The helpers `divisions` need, or the empty text without the option.
std::string EmitMatrixScalarDivisionHelpers(
    const std::vector<Division>& divisions,
    const ShCompileOptions& options);

}  // namespace sh

#endif  // PLATFORM_MAC_THIRD_PARTY_ANGLE_SRC_COMPILER_TRANSLATOR_MSL_PROGRAM_PRELUDE_H_
