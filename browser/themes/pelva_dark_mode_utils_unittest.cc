/*
 * Tests both getters and the setter against real process-wide state: the command line, local state
 * and the native theme. The first test walks the order of precedence for the type in effect. The
 * second checks how names are stored and how the switch changes the reported type without touching
 * the stored one. Since that state outlives a single test, the fixture puts it back afterwards.
 */
#include "browser/themes/pelva_dark_mode_utils.h"

#include <optional>

#include <gtest/gtest.h>

#include "base/command_line.h"
#include "browser/ui/test/browser_process_window_test_base.h"
#include "components/constants/pref_names.h"
#include "components/prefs/pref_service.h"
#include "ui/native_theme/native_theme.h"

namespace pelva_dark_mode {
namespace {

using Scheme = ui::NativeTheme::PreferredColorScheme;

class ActivePelvaDarkModeTypeTest : public BrowserProcessWindowTestBase {
 protected:
  // The command line and the native theme belong to the process, not the fixture, so a switch or
  // dark scheme left behind would change the answers in later tests.
  void TearDown() override {
    base::CommandLine::ForCurrentProcess()->RemoveSwitch(kDarkModeSwitch);
    ui::NativeTheme::GetInstanceForNativeUi()->set_preferred_color_scheme(
        Scheme::kLight);
    BrowserProcessWindowTestBase::TearDown();
  }
};

TEST_F(ActivePelvaDarkModeTypeTest, SwitchThenPreferenceThenSystem) {
  const struct {
    // Optional, so that a missing switch (nullopt) and a switch with an empty value are separate
    // cases.
    std::optional<const char*> switch_value;
    int stored;
    Scheme system;
    int expected;
  } kCases[] = {
      // The switch wins in any letter case, whatever is stored.
      {"Light", kDark, Scheme::kDark, kLight},
      {"light", kSameAsSystem, Scheme::kDark, kLight},
      {"LIGHT", kDark, Scheme::kLight, kLight},
      {"dark", kLight, Scheme::kLight, kDark},
      {"DaRk", kSameAsSystem, Scheme::kLight, kDark},
      // Another value is passed over.
      {"dim", kDark, Scheme::kLight, kDark},
      {"", kSameAsSystem, Scheme::kDark, kDark},
      {"system", kSameAsSystem, Scheme::kLight, kLight},
      // The stored choice, when not "same as the system".
      {std::nullopt, kDark, Scheme::kLight, kDark},
      {std::nullopt, kLight, Scheme::kDark, kLight},
      // The system's.
      {std::nullopt, kSameAsSystem, Scheme::kDark, kDark},
      {std::nullopt, kSameAsSystem, Scheme::kLight, kLight},
  };
  base::CommandLine& command_line = *base::CommandLine::ForCurrentProcess();
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message()
                 << (c.switch_value ? *c.switch_value : "(no switch)") << " "
                 << c.stored << " " << static_cast<int>(c.system));
    // Clears the previous row's switch; without this the rows that have none would still see
    // "system" from the row before them.
    command_line.RemoveSwitch(kDarkModeSwitch);
    if (c.switch_value) {
      command_line.AppendSwitchASCII(kDarkModeSwitch, *c.switch_value);
    }
    local_state()->SetInteger(kPelvaDarkMode, c.stored);
    // Set in each row, also where a switch or stored type should win. In the first row both the
    // store and the system say dark, so only the switch can give kLight.
    ui::NativeTheme::GetInstanceForNativeUi()->set_preferred_color_scheme(
        c.system);
    EXPECT_EQ(GetActivePelvaDarkModeType(), c.expected);
  }
}

TEST_F(ActivePelvaDarkModeTypeTest, StoredTypeByExactNameAndTheSwitchInAnyCase) {
  const struct {
    const char* name;
    int stored;
  } kNames[] = {{"Dark", kDark}, {"Light", kLight}, {"dark", kSameAsSystem},
                {"", kSameAsSystem}, {"LIGHT", kSameAsSystem}};
  for (const auto& c : kNames) {
    // 7 is none of the types, so a row expecting 0 passes only if the setter really wrote 0, not
    // because the value was 0 already.
    local_state()->SetInteger(kPelvaDarkMode, 7);
    SetPelvaDarkModeType(c.name);
    EXPECT_EQ(local_state()->GetInteger(kPelvaDarkMode), c.stored) << c.name;
    // No switch is present yet, so the getter must return the stored number itself.
    EXPECT_EQ(GetPelvaDarkModeType(), c.stored) << c.name;
  }

  // The switch decides the answer only; the stored value stays.
  local_state()->SetInteger(kPelvaDarkMode, kDark);
  base::CommandLine& command_line = *base::CommandLine::ForCurrentProcess();
  const struct {
    const char* value;
    int expected;
  } kSwitches[] = {{"LIGHT", kLight}, {"Dark", kDark}, {"dim", kSameAsSystem}};
  for (const auto& c : kSwitches) {
    command_line.RemoveSwitch(kDarkModeSwitch);
    command_line.AppendSwitchASCII(kDarkModeSwitch, c.value);
    EXPECT_EQ(GetPelvaDarkModeType(), c.expected) << c.value;
  }
  // Still 1 after "LIGHT" and "dim" were reported as 2 and 0: reading through the switch writes
  // nothing back.
  EXPECT_EQ(local_state()->GetInteger(kPelvaDarkMode), kDark);
}

}  // namespace
}  // namespace pelva_dark_mode
