/*
 * Scans a shader's divisions once, notes which helpers they need, and joins the fixed Metal
 * sources of those helpers.
 */
#include "platform/mac/third_party/angle/src/compiler/translator/msl/program_prelude.h"

namespace sh {
namespace {

constexpr char kInPlaceHelper[] = R"(template <typename T, int C, int R>
ANGLE_ALWAYS_INLINE thread metal::matrix<T, C, R> &ANGLE_divide_in_place(thread metal::matrix<T, C, R> &m, T s)
{
    for (int c = 0; c < C; ++c)
    {
        m[c] /= s;
    }
    return m;
}
)";

// `m` is a copy, so the caller's matrix keeps its values while the in-place helper divides the
// copy.
constexpr char kByValueHelper[] = R"(template <typename T, int C, int R>
ANGLE_ALWAYS_INLINE metal::matrix<T, C, R> ANGLE_divide(metal::matrix<T, C, R> m, T s)
{
    ANGLE_divide_in_place(m, s);
    return m;
}
)";

// A vector described as one column, such as 1 by 3, is no matrix here.
bool DividesMatrixByScalar(const Division& division) {
  return division.left.is_matrix && division.left.columns >= 2 &&
         division.left.rows >= 2 && division.right.is_scalar &&
         !division.right.is_struct && !division.right.is_array;
}

}  // namespace

std::string EmitMatrixScalarDivisionHelpers(
    const std::vector<Division>& divisions,
    const ShCompileOptions& options) {
  if (!options.metal.emulateMatrixScalarDivision) {
    return std::string();
  }
  bool in_place = false;
  bool by_value = false;
  for (const Division& division : divisions) {
    if (DividesMatrixByScalar(division)) {
      // Set for "/" too, because the by-value helper calls the in-place one: a lone "/" yields
      // both, a lone "/=" just the first.
      in_place = true;
      by_value |= !division.is_assignment;
    }
  }
  std::string out;
  if (in_place) {
    out += kInPlaceHelper;
  }
  if (by_value) {
    out += kByValueHelper;
  }
  return out;
}

}  // namespace sh
