/*
 * Runs GetVar against the real process environment, one table row at a time, to pin down which
 * spellings find a variable.
 */
#include "base/environment.h"

#include <gtest/gtest.h>

#include "base/test/scoped_environment_variable_override.h"

namespace base {
namespace {

// The mixed-case row expects nothing, because the one fallback for TESSAL_ENV_TEST is
// tessal_env_test. The first row shows that an empty value still counts as set.
TEST(EnvironmentTest, GetVarFallsBackToTheOtherCase) {
  struct {
    const char* set;
    std::optional<std::string> value;
    const char* asked;
    std::optional<std::string> expected;
  } cases[] = {
      {"TESSAL_ENV_TEST", "", "TESSAL_ENV_TEST", ""},
      {"tessal_env_test", "x", "TESSAL_ENV_TEST", "x"},
      {"TESSAL_ENV_TEST", "y", "tessal_env_test", "y"},
      {"Tessal_Env_Test", "z", "TESSAL_ENV_TEST", std::nullopt},
      {"TESSAL_ENV_TEST", std::nullopt, "TESSAL_ENV_TEST", std::nullopt},
  };
  std::unique_ptr<Environment> env = Environment::Create();
  for (const auto& c : cases) {
    ScopedEnvironmentVariableOverride var(c.set, c.value);
    EXPECT_EQ(env->GetVar(c.asked), c.expected) << c.set << " " << c.asked;
  }
}

}  // namespace
}  // namespace base
