/*
 * Checks BuildDefaultAccelerators against two main menus: a small one built by hand, where order,
 * repeats and dropped modifiers can be traced key by key, and the one chrome::BuildMainMenu gives.
 * Each test installs its menu through a scoped object before building, as the build reads the menu
 * live, and compares accelerators as texts.
 */
#include "browser/ui/commands/default_accelerators.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "browser/ui/commands/accelerators_test_util.h"
#include "browser/ui/commands/command_table.h"
#include "chrome/browser/global_keyboard_shortcuts_mac.h"
#include "chrome/browser/ui/cocoa/main_menu_builder.h"
#include "mac/test/scoped_main_menu.h"
#include "ui/events/event_constants.h"

namespace commands {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

constexpr uint64_t kCommand = NSEventModifierFlagCommand;

// Written as plain numbers, so the test notices when an id changes: 56041 must equal
// IDC_TOGGLE_ACTIVE_TAB_MUTE for the mute checks to pass.
constexpr int kNewWindow = 34000;
constexpr int kNewTab = 34014;
constexpr int kCloseTab = 34015;
constexpr int kMuteTab = 56041;

// Empties the shared shortcut list after each test; otherwise Close Tab's arrow key from one test
// could turn up in the keys of the next.
class DefaultAcceleratorsTest : public testing::Test {
 protected:
  ~DefaultAcceleratorsTest() override {
    SetShortcutsNotPresentInMainMenuForTesting({});
  }
};

TEST_F(DefaultAcceleratorsTest, TableKeysFirstThenTheMenusAndTheSystemsEntry) {
  // The platform's table holds Command+T for New Tab; the menu gives it
  // twice more.
  auto file = std::make_unique<NSMenuItem>();
  file->submenu = std::make_unique<NSMenu>();
  file->submenu->items.push_back(MenuItem(kNewTab, "t"));
  file->submenu->items.push_back(
      MenuItem(kNewWindow, "n", kCommand | NSEventModifierFlagCapsLock));
  file->submenu->items.push_back(MenuItem(kNewTab, "t"));
  auto main_menu = std::make_unique<NSMenu>();
  main_menu->items.push_back(std::move(file));
  mac::test::ScopedMainMenu menu(std::move(main_menu));
  // Command and Option with virtual key 0x7C, the right arrow, which the collector adds after the
  // menu's own keys.
  SetShortcutsNotPresentInMainMenuForTesting(
      {{true, false, false, true, 0x7C, kCloseTab}});

  const DefaultAccelerators built = BuildDefaultAccelerators();

  // One from the table, then one for each of the two menu items: the map keeps repeats, unlike the
  // set checked below.
  EXPECT_THAT(AcceleratorTexts(built.defaults.at(kNewTab)),
              ElementsAre("Command+KeyT", "Command+KeyT", "Command+KeyT"));
  // Caps lock is no modifier an accelerator keeps.
  EXPECT_THAT(AcceleratorTexts(built.defaults.at(kNewWindow)),
              ElementsAre("Command+KeyN"));
  EXPECT_THAT(AcceleratorTexts(built.defaults.at(kCloseTab)),
              ElementsAre("Command+Alt+ArrowRight"));
  // Comes from the table alone, so the set of the menu's keys below lacks it.
  EXPECT_THAT(AcceleratorTexts(built.defaults.at(kMuteTab)),
              ElementsAre("Control+KeyM"));
  // Equal keys of the menu are one element of the set.
  EXPECT_THAT(
      AcceleratorTexts(built.system_managed),
      ElementsAre("Command+Alt+ArrowRight", "Command+KeyN", "Command+KeyT"));

  // The system's entry comes after the platform's table.
  const std::vector<AcceleratorMapping> table = GetExtendedAcceleratorList();
  ASSERT_EQ(table.size(), GetAcceleratorList().size() + 1);
  EXPECT_EQ(table.back().keycode, 0x4D);
  EXPECT_EQ(table.back().modifiers, ui::EF_CONTROL_DOWN);
  EXPECT_EQ(table.back().command_id, kMuteTab);
}

TEST_F(DefaultAcceleratorsTest, ThePlatformsMainMenu) {
  mac::test::ScopedMainMenu menu(chrome::BuildMainMenu());
  const DefaultAccelerators built = BuildDefaultAccelerators();

  EXPECT_THAT(AcceleratorTexts(built.defaults.at(kNewTab)),
              ElementsAre("Command+KeyT", "Command+KeyT"));
  EXPECT_THAT(AcceleratorTexts(built.defaults.at(34012)),
              ElementsAre("Command+Shift+KeyW"));
  EXPECT_THAT(AcceleratorTexts(built.defaults.at(34030)),
              ElementsAre("Command+Control+KeyF"));
  EXPECT_THAT(AcceleratorTexts(built.defaults.at(40015)),
              ElementsAre("Command+Comma"));
  // Shift is added only for a text that lower-casing changes.
  EXPECT_THAT(AcceleratorTexts(built.defaults.at(40011)),
              ElementsAre("Command+Slash"));
  // The collector filters the menu's commands, but the build adds table entries without that
  // check, so this loop tests the table's ids too.
  for (const auto& [id, list] : built.defaults) {
    EXPECT_TRUE(IsCommandInTable(id)) << "command " << id;
    for (const ui::Accelerator& accelerator : list) {
      EXPECT_EQ(accelerator.modifiers() & ~kAcceleratorModifierMask, 0);
      EXPECT_EQ(accelerator.key_state(), ui::Accelerator::KeyState::PRESSED);
    }
  }
  // Items without a table command give nothing.
  const std::vector<std::string> managed =
      AcceleratorTexts(built.system_managed);
  EXPECT_THAT(managed, Not(Contains("Command+KeyH")));
  EXPECT_THAT(managed, Not(Contains("Command+KeyZ")));
  EXPECT_THAT(managed, Contains("Command+KeyQ"));
  // Counts distinct keys, not items; a further item that reuses a key leaves the number as it is.
  EXPECT_EQ(managed.size(), 22u);
}

}  // namespace
}  // namespace commands
