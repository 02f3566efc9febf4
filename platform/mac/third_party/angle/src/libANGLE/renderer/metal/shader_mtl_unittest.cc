/*
 * Runs the translator options through a table of system version, GPU vendor and variable value.
 * Each row starts from fresh options and checks both workarounds, along with the shareable-shader
 * option that holds in every row.
 */
#include "platform/mac/third_party/angle/src/libANGLE/renderer/metal/shader_mtl.h"

#include <gtest/gtest.h>

#include "base/test/scoped_environment_variable_override.h"
#include "mac/test/scoped_os_version.h"

namespace rx {
namespace {

TEST(ShaderMtlTest, OptionsFollowVersionVendorAndVariable) {
  // An empty variable leaves the version and vendor in charge, as if unset. Only the exact text
  // "0" switches inlining protection off, so "00" and "false" switch it on even for vendor 0x8086.
  // The variable has no effect on the matrix division column, which follows the version alone.
  struct {
    const char* version;
    uint32_t vendor;
    std::optional<std::string> variable;
    bool noinline;
    bool matrix_division;
  } cases[] = {
      {"10.14.6", kVendorIdAMD, std::nullopt, true, true},
      {"10.14.6", kVendorIdAMD, "", true, true},
      {"10.14.6", kVendorIdAMD, "0", false, true},
      {"10.14.6", 0x8086, std::nullopt, false, true},
      {"10.14.6", 0x8086, "00", true, true},
      {"10.14.6", 0x8086, "false", true, true},
      {"10.15.0", kVendorIdAMD, std::nullopt, false, false},
      {"10.15.0", kVendorIdAMD, "1", true, false},
      {"13.0", 0x8086, "0", false, false},
  };
  for (const auto& c : cases) {
    mac::test::ScopedOSVersion os(c.version);
    base::ScopedEnvironmentVariableOverride var(kMetalNoinlineVariable,
                                                c.variable);
    ShCompileOptions options;
    ShaderMtl::SetMetalTranslatorOptions(c.vendor, &options);
    // The vendor is printed in decimal, so 0x1002 reads as 4098 in a failure message.
    std::string label = std::string(c.version) + " vendor " +
                        std::to_string(c.vendor) + " variable " +
                        c.variable.value_or("<unset>");
    EXPECT_TRUE(options.metal.generateShareableShaders) << label;
    EXPECT_EQ(options.metal.noinlineFunctionsWithOutParameters, c.noinline)
        << label;
    EXPECT_EQ(options.metal.emulateMatrixScalarDivision, c.matrix_division)
        << label;
  }
}

}  // namespace
}  // namespace rx
