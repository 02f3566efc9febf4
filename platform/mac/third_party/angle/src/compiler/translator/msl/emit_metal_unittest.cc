/*
 * Checks the Metal signature text and the matrix division helpers. Both table tests run their
 * cases with the option on and off, to show that the option switches the output. The division test
 * counts fixed pieces of text in the prelude instead of comparing it whole, which leaves its
 * layout free.
 */
#include "platform/mac/third_party/angle/src/compiler/translator/msl/emit_metal.h"

#include <gtest/gtest.h>

#include "platform/mac/third_party/angle/src/compiler/translator/msl/program_prelude.h"

namespace sh {
namespace {

using Q = ParameterQualifier;

FunctionParameter Plain(Q qualifier) {
  return {.type_name = "float", .qualifier = qualifier, .name = "x"};
}

TEST(EmitMetalTest, MarksOnlyPlainShaderFunctionsWithOutParameters) {
  // Its opaque flag stays false, so this one is recognised by type name; the texture below is
  // recognised by its flag.
  const FunctionParameter sampler{.type_name = "metal::sampler", .name = "s"};
  const FunctionParameter texture{
      .type_name = "metal::texture2d<float>", .opaque = true, .name = "t"};
  const FunctionParameter texture_env{.type_name = "ANGLE_TextureEnv<float>",
                                      .is_struct = true,
                                      .name = "e"};
  const FunctionParameter short_struct{
      .type_name = "ANGLE_TextureEnv", .is_struct = true, .name = "e"};
  // `marked` is the answer expected of ShouldMarkNoinline, and also of the emitted text once the
  // option is on. The rows with an out parameter ahead of a sampler catch a scan that stops at the
  // first out.
  struct {
    const char* label;
    FunctionSignature signature;
    bool marked;
  } cases[] = {
      {"out", {"void", "f", true, {Plain(Q::kOut)}}, true},
      {"inout after in", {"void", "f", true, {Plain(Q::kIn), Plain(Q::kInOut)}},
       true},
      {"in only", {"void", "f", true, {Plain(Q::kIn)}}, false},
      {"no parameters", {"void", "f", true, {}}, false},
      {"main", {"void", "main", true, {Plain(Q::kOut)}}, false},
      {"built-in", {"void", "f", false, {Plain(Q::kOut)}}, false},
      {"out and sampler", {"void", "f", true, {Plain(Q::kOut), sampler}},
       false},
      {"texture then out", {"void", "f", true, {texture, Plain(Q::kOut)}},
       false},
      {"texture environment", {"void", "f", true, {Plain(Q::kOut), texture_env}},
       false},
      // 16 characters exactly is the shortest environment structure name.
      {"short environment name",
       {"void", "f", true, {Plain(Q::kOut), short_struct}}, false},
  };
  ShCompileOptions on;
  on.metal.noinlineFunctionsWithOutParameters = true;
  ShCompileOptions off;
  for (const auto& c : cases) {
    EXPECT_EQ(ShouldMarkNoinline(c.signature), c.marked) << c.label;
    std::string marked = EmitFunctionSignature(c.signature, on);
    EXPECT_EQ(marked.starts_with("__attribute__((noinline)) void "), c.marked)
        << c.label << ": " << marked;
    EXPECT_FALSE(
        EmitFunctionSignature(c.signature, off).starts_with("__attribute__"))
        << c.label;
  }
  // Pins the whole text once, since the table looks only at its start.
  EXPECT_EQ(EmitFunctionSignature({"float", "g", true, {Plain(Q::kOut)}}, on),
            "__attribute__((noinline)) float g(thread float& x)");
}

// Columns come first, as in the Metal type, so Matrix(1, 3) is the single column that the table
// calls a vector.
OperandType Matrix(int columns, int rows) {
  return {.is_matrix = true, .columns = columns, .rows = rows};
}
constexpr OperandType kScalar{.is_scalar = true};

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos;
       at = text.find(what, at + 1)) {
    ++n;
  }
  return n;
}

TEST(ProgramPreludeTest, AddsEachDivisionHelperOncePerShader) {
  // The characters around the names separate definitions from calls: the by-value body calls
  // ANGLE_divide_in_place without "&" in front, and " ANGLE_divide(" can't match the longer name
  // because of its bracket.
  const std::string in_place = "&ANGLE_divide_in_place(";
  const std::string by_value = " ANGLE_divide(";
  struct {
    const char* label;
    std::vector<Division> divisions;
    size_t in_place, by_value;
  } cases[] = {
      {"none", {}, 0, 0},
      {"/=", {{true, Matrix(3, 3), kScalar}}, 1, 0},
      {"/", {{false, Matrix(3, 3), kScalar}}, 1, 1},
      {"several",
       {{false, Matrix(3, 3), kScalar}, {true, Matrix(2, 4), kScalar},
        {false, Matrix(4, 4), kScalar}},
       1, 1},
      {"vector", {{false, Matrix(1, 3), kScalar}}, 0, 0},
      {"by matrix", {{false, Matrix(3, 3), Matrix(3, 3)}}, 0, 0},
      {"by structure", {{false, Matrix(3, 3), {.is_scalar = true, .is_struct = true}}},
       0, 0},
      {"by array", {{false, Matrix(3, 3), {.is_scalar = true, .is_array = true}}},
       0, 0},
  };
  ShCompileOptions on;
  on.metal.emulateMatrixScalarDivision = true;
  for (const auto& c : cases) {
    std::string prelude = EmitMatrixScalarDivisionHelpers(c.divisions, on);
    EXPECT_EQ(Count(prelude, in_place), c.in_place) << c.label;
    EXPECT_EQ(Count(prelude, by_value), c.by_value) << c.label;
    // Each of the two helpers carries the macro once, so a doubled helper would show up in this
    // sum.
    EXPECT_EQ(Count(prelude, "ANGLE_ALWAYS_INLINE"), c.in_place + c.by_value)
        << c.label;
    // The by-value helper calls the in-place one, which must therefore be defined ahead of it.
    if (c.by_value) {
      EXPECT_LT(prelude.find(in_place), prelude.find(by_value)) << c.label;
    }
    EXPECT_EQ(EmitMatrixScalarDivisionHelpers(c.divisions, {}), "") << c.label;
  }
  // The parameter must be a reference, or the division would change only a copy.
  EXPECT_NE(EmitMatrixScalarDivisionHelpers({{true, Matrix(3, 3), kScalar}}, on)
                .find("thread metal::matrix<T, C, R> &m"),
            std::string::npos);
}

}  // namespace
}  // namespace sh
