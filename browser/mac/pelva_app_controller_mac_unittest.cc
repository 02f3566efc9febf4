/*
 * Checks how the controller keeps the two copy items of the Edit menu, using a menu built by hand
 * and test windows from the base fixture. SetUp hands the menu over and then reports it as
 * created, so each test starts with the items already looked up. From there a test sets up
 * windows, calls the methods the platform would call (menuNeedsUpdate, validateUserInterfaceItem,
 * executeCommand), and reads the outcome from the menu items, the window's copy counter or the
 * list of commands passed on.
 */
#include "browser/mac/pelva_app_controller_mac.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "base/test/scoped_feature_list.h"
#include "browser/pelva_browser_process_impl.h"
#include "browser/ui/test/browser_process_window_test_base.h"
#include "chrome/browser/profiles/profile_manager.h"
#include "chrome/test/base/test_browser_window.h"

namespace {

// The defaults, an empty key and a zero mask, stand for an item without a shortcut. That is also
// the state the tests expect of the copy item that has lost Command-C.
std::unique_ptr<NSMenuItem> Item(int64_t tag,
                                 std::string key = "",
                                 uint64_t mask = 0) {
  auto item = std::make_unique<NSMenuItem>();
  item->tag = tag;
  item->key_equivalent = std::move(key);
  item->key_equivalent_modifier_mask = mask;
  return item;
}

// A main menu as the platform builds it: the Edit menu with both copy items,
// Command-C on the plain one.
std::unique_ptr<NSMenu> MainMenu() {
  auto edit = Item(kEditMenuTag);
  edit->submenu = std::make_unique<NSMenu>();
  // Neither copy item: the tests reach it as items[0] when they need some other entry of the same
  // menu.
  edit->submenu->items.push_back(Item(50100));
  edit->submenu->items.push_back(
      Item(kCopyCommandTag, "c", NSEventModifierFlagCommand));
  edit->submenu->items.push_back(Item(kCopyCleanLinkCommandTag));
  auto menu = std::make_unique<NSMenu>();
  // A first menu with an empty submenu, so that the Edit menu has to be found by its tag and not
  // by its position. It also serves as the menu the controller must leave alone.
  menu->items.push_back(Item(1));
  menu->items.back()->submenu = std::make_unique<NSMenu>();
  menu->items.push_back(std::move(edit));
  return menu;
}

class PelvaAppControllerTest : public BrowserProcessWindowTestBase {
 protected:
  void SetUp() override {
    BrowserProcessWindowTestBase::SetUp();
    controller_ = std::make_unique<PelvaAppController>();
    // mainMenuCreated takes no argument, so the menu has to be set before it is called.
    controller_->set_main_menu(menu_.get());
    controller_->mainMenuCreated();
  }
  void TearDown() override {
    // The controller goes first, while the menu it watches and the base fixture's browser process
    // still exist.
    controller_.reset();
    BrowserProcessWindowTestBase::TearDown();
  }

  NSMenu* EditMenu() {
    return menu_->itemWithTag(kEditMenuTag)->submenu.get();
  }
  // The profile at "Default" under the user-data directory. The tests treat it as the last used
  // one, so a window opened with it is one the copy items may act on.
  Profile* LastUsedProfile() {
    return process_->profile_manager()->GetProfile(
        user_data_dir_.GetPath().Append("Default"));
  }

  std::unique_ptr<NSMenu> menu_ = MainMenu();
  std::unique_ptr<PelvaAppController> controller_;
};

TEST_F(PelvaAppControllerTest, FindsBothItemsAndWatchesTheirMenu) {
  ASSERT_TRUE(controller_->copy_menu_item());
  ASSERT_TRUE(controller_->copy_clean_link_menu_item());
  EXPECT_EQ(controller_->copy_menu_item()->tag, kCopyCommandTag);
  EXPECT_EQ(controller_->copy_clean_link_menu_item()->tag,
            kCopyCleanLinkCommandTag);
  EXPECT_EQ(EditMenu()->delegate, controller_.get());
  // dealloc lets go of the menu it watched.
  controller_.reset();
  // The menu outlives the controller here, so a delegate left in place would point at a destroyed
  // object.
  EXPECT_EQ(menu_->itemWithTag(kEditMenuTag)->submenu->delegate, nullptr);
}

TEST_F(PelvaAppControllerTest, CleanLinkItemAndTheCommandCShortcut) {
  struct Case {
    const char* name;
    bool window;
    bool last_used_profile;
    bool selected_url;
    bool feature;
    bool shown;
    bool shortcut_on_clean_link;
  } cases[] = {
      {"no window", false, true, false, false, false, false},
      {"no selected URL", true, true, false, false, false, false},
      {"no selected URL, feature on", true, true, false, true, false, false},
      {"URL, feature off", true, true, true, false, true, false},
      {"URL, feature on", true, true, true, true, true, true},
      {"window of another profile", true, false, true, true, false, false},
  };
  // One controller and one menu go through the whole table, so each case must also undo what the
  // previous one left. The fifth case moves Command-C to the clean-link item, and the sixth must
  // bring it back to the plain one although the feature is still on.
  for (const Case& c : cases) {
    base::test::ScopedFeatureList feature_list;
    if (c.feature) {
      feature_list.InitAndEnableFeature(features::kPelvaCopyCleanLinkByDefault);
    } else {
      // Disabled explicitly, so that these cases do not depend on the feature's default state.
      feature_list.InitWithFeatures({},
                                    {features::kPelvaCopyCleanLinkByDefault});
    }
    Browser* browser = nullptr;
    if (c.window) {
      // With a null profile the window belongs to a profile other than the last used one. Its
      // selected URL must then count for nothing.
      browser = AddWindow(Browser::TYPE_NORMAL,
                          c.last_used_profile ? LastUsedProfile() : nullptr);
      WindowOf(browser)->set_can_copy_clean_link(c.selected_url);
      Activate(browser);
    }
    controller_->menuNeedsUpdate(EditMenu());
    NSMenuItem* copy = controller_->copy_menu_item();
    NSMenuItem* clean = controller_->copy_clean_link_menu_item();
    EXPECT_EQ(!clean->hidden, c.shown) << c.name;
    // Visibility and validation must agree: an item that is shown but not enabled, or enabled but
    // hidden, fails the case.
    EXPECT_EQ(controller_->validateUserInterfaceItem(clean), c.shown) << c.name;
    NSMenuItem* with = c.shortcut_on_clean_link ? clean : copy;
    NSMenuItem* without = c.shortcut_on_clean_link ? copy : clean;
    EXPECT_EQ(with->key_equivalent, "c") << c.name;
    // 1048576 is 1 << 20, the value of NSEventModifierFlagCommand. The mask has to move together
    // with the key, so the other item must end with an empty key and a mask of 0.
    EXPECT_EQ(with->key_equivalent_modifier_mask, 1048576u) << c.name;
    EXPECT_EQ(without->key_equivalent, "") << c.name;
    EXPECT_EQ(without->key_equivalent_modifier_mask, 0u) << c.name;
    if (browser) {
      // The window has to be gone before the next case sets up its own, and running the pending
      // tasks lets the close finish.
      browser->window()->Close();
      task_environment_.RunUntilIdle();
    }
  }
}

TEST_F(PelvaAppControllerTest, OtherMenusAndItemsKeepThePlatformsAnswers) {
  Browser* browser = AddWindow(Browser::TYPE_NORMAL, LastUsedProfile());
  WindowOf(browser)->set_can_copy_clean_link(true);
  Activate(browser);
  NSMenu* app_menu = menu_->itemWithTag(1)->submenu.get();
  // The window has a selected URL, but the menu being updated is not the Edit menu. The copy items
  // must therefore stay as they were after SetUp.
  controller_->menuNeedsUpdate(app_menu);
  EXPECT_FALSE(controller_->copy_clean_link_menu_item()->hidden);
  EXPECT_EQ(controller_->copy_menu_item()->key_equivalent, "c");
  EXPECT_TRUE(controller_->validateUserInterfaceItem(EditMenu()->items[0].get()));
  // An item that is neither copy item counts as the clean-link one.
  controller_->setKeyEquivalentToItem(EditMenu()->items[0].get());
  EXPECT_EQ(EditMenu()->items[0]->key_equivalent, "c");
  EXPECT_EQ(controller_->copy_menu_item()->key_equivalent, "");
}

TEST_F(PelvaAppControllerTest, ExecuteCommand) {
  Profile* profile = LastUsedProfile();
  Browser* browser = AddWindow(Browser::TYPE_NORMAL, profile);
  Activate(browser);
  NSMenuItem* clean = controller_->copy_clean_link_menu_item();
  NSMenuItem* copy = controller_->copy_menu_item();

  // Without a profile neither item does anything: no clean-link copy in the window, and nothing
  // passed on as an executed command.
  controller_->executeCommand(clean, nullptr);
  controller_->executeCommand(copy, nullptr);
  EXPECT_EQ(WindowOf(browser)->clean_link_copies(), 0);
  EXPECT_TRUE(controller_->executed_commands().empty());

  // The two commands take separate paths. Clean link is handled by the window and never shows up
  // among the executed commands, while plain copy shows up there and leaves the window's counter
  // at 1.
  controller_->executeCommand(clean, profile);
  EXPECT_EQ(WindowOf(browser)->clean_link_copies(), 1);
  EXPECT_TRUE(controller_->executed_commands().empty());

  controller_->executeCommand(copy, profile);
  EXPECT_EQ(controller_->executed_commands(),
            std::vector<int64_t>{kCopyCommandTag});
  EXPECT_EQ(WindowOf(browser)->clean_link_copies(), 1);
}

}  // namespace
