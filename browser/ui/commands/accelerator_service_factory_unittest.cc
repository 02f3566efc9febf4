/*
 * Builds services for two testing profiles under a fake main menu and compares the defaults each
 * one starts from. The menu is edited between the two builds, so the second result shows whether
 * the defaults are computed per build or kept from the first. The extra shortcut list is shared
 * state outside the test, so it is set before the first build and emptied at the end.
 */
#include "browser/ui/commands/accelerator_service_factory.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/test/task_environment.h"
#include "browser/ui/commands/accelerator_service.h"
#include "browser/ui/commands/accelerators_test_util.h"
#include "browser/ui/commands/default_accelerators.h"
#include "chrome/browser/global_keyboard_shortcuts_mac.h"
#include "chrome/test/base/testing_profile.h"
#include "mac/test/scoped_main_menu.h"

namespace commands {
namespace {

using ::testing::ElementsAre;

constexpr int kNewWindow = 34000;
constexpr int kCloseWindow = 34012;
constexpr int kCloseTab = 34015;
constexpr int kMuteTab = 56041;

// Turns the accelerators into their texts, so that whole maps can be compared and a mismatch
// prints readably. The order within each list counts in the comparison.
std::map<int, std::vector<std::string>> Describe(
    const CommandAccelerators& map) {
  std::map<int, std::vector<std::string>> described;
  for (const auto& [id, list] : map) {
    described[id] = AcceleratorTexts(list);
  }
  return described;
}

// One submenu with Close Window at index 0 and New Window at index 1; the test later edits the
// item at index 1, so the order matters.
std::unique_ptr<NSMenu> FixtureMenu() {
  auto file = MenuItem(0, "");
  file->submenu = std::make_unique<NSMenu>();
  file->submenu->items.push_back(MenuItem(kCloseWindow, "w"));
  file->submenu->items.push_back(MenuItem(kNewWindow, "n"));
  auto menu = std::make_unique<NSMenu>();
  menu->items.push_back(std::move(file));
  return menu;
}

TEST(AcceleratorServiceFactoryTest, StartsFromTheMenuReadAtEachBuild) {
  base::test::TaskEnvironment task_environment;
  // The factory has to exist before a profile is created, because a profile's preferences are
  // registered by the factories known at that time.
  AcceleratorServiceFactory::GetInstance();
  mac::test::ScopedMainMenu menu(FixtureMenu());
  SetShortcutsNotPresentInMainMenuForTesting(
      {{true, false, false, true, 0x7C, kCloseTab}});

  TestingProfile profile;
  const AcceleratorService* service =
      AcceleratorServiceFactory::GetForProfile(&profile);
  ASSERT_TRUE(service);
  // The platform's table with the system's entry, then what the menu and
  // the shortcuts without a menu item give.
  std::map<int, std::vector<std::string>> expected;
  for (const AcceleratorMapping& entry : GetExtendedAcceleratorList()) {
    expected[entry.command_id].push_back(
        AcceleratorToString(ui::Accelerator(entry.keycode, entry.modifiers)));
  }
  // The item was made from "w" alone, just as New Window's was from "n", yet the text expected
  // here also has Shift.
  expected[kCloseWindow].push_back("Command+Shift+KeyW");
  expected[kNewWindow].push_back("Command+KeyN");
  expected[kCloseTab].push_back("Command+Alt+ArrowRight");
  EXPECT_EQ(Describe(service->default_accelerators()), expected);
  EXPECT_THAT(expected.at(kMuteTab), ElementsAre("Control+KeyM"));
  EXPECT_THAT(AcceleratorTexts(service->system_managed_accelerators()),
              ElementsAre("Command+Alt+ArrowRight", "Command+KeyN",
                          "Command+Shift+KeyW"));

  // A second build reads the menu again.
  menu.get()->items[0]->submenu->items[1]->key_equivalent = "m";
  // A profile keeps the service it has, so a second profile is needed to make the factory build
  // again.
  TestingProfile second;
  const AcceleratorService* rebuilt =
      AcceleratorServiceFactory::GetForProfile(&second);
  ASSERT_TRUE(rebuilt);
  EXPECT_THAT(AcceleratorTexts(rebuilt->default_accelerators().at(kNewWindow)),
              ElementsAre("Command+KeyM"));
  EXPECT_THAT(AcceleratorTexts(rebuilt->system_managed_accelerators()),
              ElementsAre("Command+Alt+ArrowRight", "Command+KeyM",
                          "Command+Shift+KeyW"));
  // Empties the shared list so that kCloseTab's extra shortcut does not reach later tests in the
  // same process.
  SetShortcutsNotPresentInMainMenuForTesting({});
}

}  // namespace
}  // namespace commands
