/*
 * Runs CollectMainMenuAccelerators on menus built by hand and checks the flat list it returns,
 * order included. Submenu, Items and MenuOf build the menu tree, and a scoped object installs it
 * while the collector reads. The other two sources, the shortcuts without a menu item and the
 * command-to-accelerator map, are set through functions whose state outlives a test, so the
 * fixture empties both. Expected modifiers are sums of event flags: 18 is Command 16 plus Shift 2.
 */
#include "browser/ui/commands/main_menu_accelerators_mac.h"

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "browser/ui/commands/accelerators_test_util.h"
#include "chrome/browser/global_keyboard_shortcuts_mac.h"
#include "chrome/browser/ui/cocoa/accelerators_cocoa.h"
#include "mac/test/scoped_main_menu.h"
#include "mac/test/scoped_os_version.h"
#include "ui/events/keycodes/keyboard_code_conversion_mac.h"

namespace commands {

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CommandKeyMapping, outside the unnamed one. A mapping prints as {0x4e, 16, 34000}.
void PrintTo(const CommandKeyMapping& m, std::ostream* os) {
  *os << "{0x" << std::hex << m.key_code << std::dec << ", " << m.modifiers
      << ", " << m.command_id << "}";
}

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr uint64_t kCommand = NSEventModifierFlagCommand;
constexpr uint64_t kShift = NSEventModifierFlagShift;
constexpr uint64_t kOption = NSEventModifierFlagOption;

constexpr int kNewWindow = 34000;
constexpr int kCloseWindow = 34012;
constexpr int kNewTab = 34014;
constexpr int kCloseTab = 34015;
constexpr int kPrint = 35003;
constexpr int kMuteTab = 56041;
constexpr int kUnsupported = 33004;

// An item that opens a menu of `items`. A test may give it a tag and a key to show that the
// collector ignores both on an item with a submenu.
std::unique_ptr<NSMenuItem> Submenu(
    std::vector<std::unique_ptr<NSMenuItem>> items,
    int64_t tag = 0,
    std::string key = "") {
  auto item = MenuItem(tag, std::move(key));
  item->submenu = std::make_unique<NSMenu>();
  item->submenu->items = std::move(items);
  return item;
}

// A parameter pack, because a braced initializer list would have to copy the items and a
// unique_ptr cannot be copied. The fold pushes them left to right, keeping menu order.
template <typename... Ts>
std::vector<std::unique_ptr<NSMenuItem>> Items(Ts... items) {
  std::vector<std::unique_ptr<NSMenuItem>> list;
  (list.push_back(std::move(items)), ...);
  return list;
}

// A main menu of one menu holding `item`.
std::unique_ptr<NSMenu> MenuOf(std::unique_ptr<NSMenuItem> item) {
  auto menu = std::make_unique<NSMenu>();
  menu->items.push_back(Submenu(Items(std::move(item))));
  return menu;
}

// The platform tables are filled by each test and emptied after it.
class MainMenuAcceleratorsTest : public testing::Test {
 protected:
  ~MainMenuAcceleratorsTest() override {
    SetShortcutsNotPresentInMainMenuForTesting({});
    AcceleratorsCocoa::GetInstance()->SetAcceleratorMapForTesting({});
  }
};

TEST_F(MainMenuAcceleratorsTest, KeyAndModifiersOfOneItem) {
  // Upper-case N adds Shift to Command, 16 + 2 = 18, while the comma takes its 18 from the mask.
  // Close Window gains Shift for plain Command and w only: with Option it stays 16 + 8 = 24, and x
  // stays 16. Caps lock is kept here as 512.
  struct Case {
    std::string key;
    uint64_t mask;
    int tag;
    CommandKeyMapping expected;
  } cases[] = {
      {"N", kCommand, kNewWindow, {0x4E, 18, kNewWindow}},
      {"n", kCommand, kNewWindow, {0x4E, 16, kNewWindow}},
      {"n", NSEventModifierFlagCapsLock, kNewWindow, {0x4E, 512, kNewWindow}},
      {"n", NSEventModifierFlagControl, kNewWindow, {0x4E, 4, kNewWindow}},
      {"n", kOption, kNewWindow, {0x4E, 8, kNewWindow}},
      {"n", NSEventModifierFlagFunction, kNewWindow, {0x4E, 32, kNewWindow}},
      {",", kCommand | kShift, kPrint, {0xBC, 18, kPrint}},
      {"w", kCommand, kCloseWindow, {0x57, 18, kCloseWindow}},
      {"W", kCommand, kCloseWindow, {0x57, 18, kCloseWindow}},
      {"w", kCommand | kOption, kCloseWindow, {0x57, 24, kCloseWindow}},
      {"x", kCommand, kCloseWindow, {0x58, 16, kCloseWindow}},
      {"w", kCommand, kCloseTab, {0x57, 16, kCloseTab}},
  };
  for (const Case& c : cases) {
    mac::test::ScopedMainMenu menu(MenuOf(MenuItem(c.tag, c.key, c.mask)));
    EXPECT_THAT(CollectMainMenuAccelerators(), ElementsAre(c.expected))
        << "\"" << c.key << "\" mask " << c.mask << " tag " << c.tag;
  }
}

TEST_F(MainMenuAcceleratorsTest, AnyKeyTextGivesNoKeyOrAKeyOfTheTable) {
  // Several characters, non-ASCII, a private-use function-key character,
  // text that is no UTF-8.
  const std::string keys[] = {"ab", "\xC3\xA9", "\xEF\x9C\x84", "\xFF",
                              "\xE2\x82\xAC"};
  for (const std::string& key : keys) {
    mac::test::ScopedMainMenu menu(MenuOf(MenuItem(kNewTab, key)));
    for (const CommandKeyMapping& m : CollectMainMenuAccelerators()) {
      // A code that names a key survives the way to a macOS virtual key and back; the only other
      // answer allowed is 0.
      const auto code = static_cast<ui::KeyboardCode>(m.key_code);
      EXPECT_TRUE(m.key_code == 0 ||
                  ui::KeyboardCodeFromKeyCode(
                      ui::MacKeyCodeForWindowsKeyCode(code)) == code)
          << "\"" << key << "\" gave 0x" << std::hex << m.key_code;
    }
  }
  // The first character decides for "ab", giving A, 0x41. The second text is U+F704, AppKit's F1
  // character, and gives 0x70. The question mark gives the slash key, 0xBF, without Shift, since
  // lower-casing leaves it unchanged.
  struct Case {
    std::string key;
    uint32_t key_code;
  } exact[] = {{"ab", 0x41}, {"\xEF\x9C\x84", 0x70}, {"?", 0xBF}};
  for (const Case& c : exact) {
    mac::test::ScopedMainMenu menu(MenuOf(MenuItem(kNewTab, c.key)));
    EXPECT_THAT(CollectMainMenuAccelerators(),
                ElementsAre(CommandKeyMapping{c.key_code, 16, kNewTab}))
        << "\"" << c.key << "\"";
  }
}

TEST_F(MainMenuAcceleratorsTest, ReadsSubmenusDepthFirstButNotServices) {
  auto services = Submenu(Items(MenuItem(kPrint, "p")));
  // Taken before the item moves into the tree; the menu keeps its address, so the collector's
  // pointer comparison still matches.
  NSMenu* services_menu = services->submenu.get();
  auto main_menu = std::make_unique<NSMenu>();
  main_menu->items.push_back(Submenu(Items(
      MenuItem(kCloseTab, "w"),
      // Its own key plays no part; its items follow it.
      Submenu(Items(MenuItem(kNewTab, "t"), MenuItem(kNewTab, "y")), kNewTab,
              "u"),
      MenuItem(kNewTab, "k"), MenuItem(0, "z"), MenuItem(kUnsupported, "r"),
      MenuItem(kNewWindow, ""), std::move(services))));
  main_menu->items.push_back(Submenu(Items(MenuItem(kNewWindow, "n"))));
  mac::test::ScopedMainMenu menu(std::move(main_menu), services_menu);

  // Sorted by command id, so New Window (34000) leads although its menu comes last, and Close Tab
  // (34015) ends the list although it is read first. Within New Tab the reading order stays: t and
  // y from the submenu, then k.
  EXPECT_THAT(CollectMainMenuAccelerators(),
              ElementsAre(CommandKeyMapping{0x4E, 16, kNewWindow},
                          CommandKeyMapping{0x54, 16, kNewTab},
                          CommandKeyMapping{0x59, 16, kNewTab},
                          CommandKeyMapping{0x4B, 16, kNewTab},
                          CommandKeyMapping{0x57, 16, kCloseTab}));
}

TEST_F(MainMenuAcceleratorsTest, NoMenuAndEmptyMenusGiveNothing) {
  // No menu is installed yet, so mainMenu() gives null and the collector goes on to its other two
  // sources.
  EXPECT_THAT(CollectMainMenuAccelerators(), IsEmpty());
  auto main_menu = std::make_unique<NSMenu>();
  main_menu->items.push_back(Submenu(Items()));
  mac::test::ScopedMainMenu menu(std::move(main_menu));
  EXPECT_THAT(CollectMainMenuAccelerators(), IsEmpty());
}

TEST_F(MainMenuAcceleratorsTest, ReadsTheKeyAsWrittenAndPutsTheFlagsBack) {
  mac::test::ScopedOSVersion os("12.0");
  struct Flags {
    bool localization;
    bool mirroring;
  } flags[] = {{true, true}, {true, false}, {false, true}, {false, false}};
  for (const Flags& f : flags) {
    auto read = MenuItem(kCloseTab, "w");
    // Its tag 0 gives no mapping, but the collector changes the flags before it looks at the tag,
    // so they must be put back here as well.
    auto skipped = MenuItem(0, "w");
    for (NSMenuItem* item : {read.get(), skipped.get()}) {
      // With localization on the item answers z, so the expected 0x57 (W) instead of 0x5A shows
      // that it was off during the reading.
      item->localized_key_equivalent = "z";
      item->setAllowsAutomaticKeyEquivalentLocalization(f.localization);
      item->setAllowsAutomaticKeyEquivalentMirroring(f.mirroring);
    }
    auto main_menu = std::make_unique<NSMenu>();
    main_menu->items.push_back(
        Submenu(Items(std::move(read), std::move(skipped))));
    mac::test::ScopedMainMenu menu(std::move(main_menu));

    EXPECT_THAT(CollectMainMenuAccelerators(),
                ElementsAre(CommandKeyMapping{0x57, 16, kCloseTab}))
        << f.localization << f.mirroring;
    for (const auto& item : menu.get()->items[0]->submenu->items) {
      EXPECT_EQ(item->allowsAutomaticKeyEquivalentLocalization(),
                f.localization)
          << "tag " << item->tag;
      EXPECT_EQ(item->allowsAutomaticKeyEquivalentMirroring(), f.mirroring)
          << "tag " << item->tag;
    }
    // The localized key is what the item answers again.
    EXPECT_EQ(menu.get()->items[0]->submenu->items[0]->keyEquivalent(),
              f.localization ? "z" : "w");
  }
}

TEST_F(MainMenuAcceleratorsTest, BeforeMacOS12TheFlagsAreNotTouched) {
  // A touch of either flag fails the test.
  mac::test::ScopedOSVersion os("11.0");
  auto item = MenuItem(kCloseTab, "w");
  item->localized_key_equivalent = "z";
  mac::test::ScopedMainMenu menu(MenuOf(std::move(item)));
  EXPECT_THAT(CollectMainMenuAccelerators(),
              ElementsAre(CommandKeyMapping{0x57, 16, kCloseTab}));
}

// Virtual key 0x7C with Command and Option becomes 0x27 with 16 + 8 = 24, and 0x00 with Shift and
// Control becomes 0x41 with 2 + 4 = 6. Key 128 lies just past the converted range, so its mapping
// stays with key code 0. Virtual key 0x0D is W, so Close Tab lists the same key twice.
TEST_F(MainMenuAcceleratorsTest, ShortcutsWithoutAMenuItem) {
  mac::test::ScopedMainMenu menu(MenuOf(MenuItem(kCloseTab, "w")));
  SetShortcutsNotPresentInMainMenuForTesting({
      // command, shift, control, option; virtual key; command id
      {true, false, false, true, 0x7C, kNewTab},
      {false, true, true, false, 0x00, kNewTab},
      {true, false, false, false, 128, kNewWindow},
      {true, false, false, false, 0x0D, 0},
      {true, false, false, false, 0x0D, kUnsupported},
      {true, false, false, false, 0x0D, kCloseTab},
  });
  EXPECT_THAT(CollectMainMenuAccelerators(),
              ElementsAre(CommandKeyMapping{0, 16, kNewWindow},
                          CommandKeyMapping{0x27, 24, kNewTab},
                          CommandKeyMapping{0x41, 6, kNewTab},
                          // The menu's first.
                          CommandKeyMapping{0x57, 16, kCloseTab},
                          CommandKeyMapping{0x57, 16, kCloseTab}));
}

TEST_F(MainMenuAcceleratorsTest, MapOnlyForCommandsWithoutAMapping) {
  mac::test::ScopedMainMenu menu(MenuOf(MenuItem(kCloseTab, "w")));
  SetShortcutsNotPresentInMainMenuForTesting(
      {{false, false, true, false, 0x7B, kNewTab}});
  // Command+A is passed over for Close Tab, which has a menu key, and for New Tab, which has the
  // Control and left arrow shortcut set above (0x7B becomes 0x25). New Window and the mute command
  // have neither and take the map's keys.
  AcceleratorsCocoa::GetInstance()->SetAcceleratorMapForTesting({
      {0, ui::Accelerator(ui::VKEY_A, ui::EF_COMMAND_DOWN)},
      {kUnsupported, ui::Accelerator(ui::VKEY_A, ui::EF_COMMAND_DOWN)},
      {kNewWindow, ui::Accelerator(ui::VKEY_OEM_COMMA, ui::EF_COMMAND_DOWN)},
      {kCloseTab, ui::Accelerator(ui::VKEY_A, ui::EF_COMMAND_DOWN)},
      {kNewTab, ui::Accelerator(ui::VKEY_A, ui::EF_COMMAND_DOWN)},
      {kMuteTab, ui::Accelerator(static_cast<ui::KeyboardCode>('M'),
                                 ui::EF_CONTROL_DOWN | ui::EF_SHIFT_DOWN)},
  });
  EXPECT_THAT(CollectMainMenuAccelerators(),
              ElementsAre(CommandKeyMapping{0xBC, 16, kNewWindow},
                          CommandKeyMapping{0x25, 4, kNewTab},
                          CommandKeyMapping{0x57, 16, kCloseTab},
                          CommandKeyMapping{0x4D, 6, kMuteTab}));
}

}  // namespace
}  // namespace commands
