/*
 * Opens the menu over a test window and compares it, as lists of command ids with separators
 * included, with the expected order. The fixture first supplies label texts and turns the profile
 * and sync commands off, because the menu reads both while it is built; a test sets its commands
 * and then calls Open(). The last test takes one platform entry away at a time through a build
 * editor that runs before the system's own steps. One icon test uses a bare model without a
 * window.
 */
#include "browser/ui/toolbar/pelva_app_menu_model.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/functional/bind.h"
#include "browser/ui/pelva_command_ids.h"
#include "browser/ui/pelva_menu_strings.h"
#include "browser/ui/test/browser_window_test_base.h"
#include "chrome/app/chrome_command_ids.h"
#include "chrome/browser/ui/browser_command_controller.h"
#include "chrome/grit/generated_resources.h"
#include "components/vector_icons/pelva_vector_icons.h"
#include "ui/base/test/scoped_test_strings.h"

namespace {

// GetCommandIdAt() gives this id for separators, so the lists show where they stand but not which
// type they have.
constexpr int kSep = ui::SimpleMenuModel::kSeparatorId;

std::vector<int> Ids(const ui::SimpleMenuModel& menu) {
  std::vector<int> ids;
  for (size_t i = 0; i < menu.GetItemCount(); ++i) {
    ids.push_back(menu.GetCommandIdAt(i));
  }
  return ids;
}

ui::SimpleMenuModel* SubmenuOf(const ui::SimpleMenuModel& menu,
                               int command_id) {
  const std::optional<size_t> index = menu.GetIndexOfCommandId(command_id);
  return index ? menu.GetSubmenuModelAt(*index) : nullptr;
}

// Takes `command_id` out of `menu` or any of its submenus.
bool RemoveAnywhere(ui::SimpleMenuModel* menu, int command_id) {
  // A menu's own items are searched before its submenus, and the first hit ends the search: a
  // command that stands twice loses one entry, and the loop below does not go on over a changed
  // menu. The result lets a caller assert that there was something to remove.
  if (const std::optional<size_t> index =
          menu->GetIndexOfCommandId(command_id)) {
    menu->RemoveItemAt(*index);
    return true;
  }
  for (size_t i = 0; i < menu->GetItemCount(); ++i) {
    if (ui::SimpleMenuModel* submenu = menu->GetSubmenuModelAt(i);
        submenu && RemoveAnywhere(submenu, command_id)) {
      return true;
    }
  }
  return false;
}

// The platform's more-tools items as the system leaves them, before the
// profile and sync items go on top.
std::vector<int> ToolsTail() {
  // The developer tools stand before the source item because the menu inserts them at that item's
  // index. The separator that stood above them is gone, and so is the performance item with its
  // own.
  return {IDC_CLEAR_BROWSING_DATA, IDC_MANAGE_EXTENSIONS, IDC_DEV_TOOLS,
          IDC_VIEW_SOURCE_MENU};
}

class PelvaAppMenuModelTest : public BrowserWindowTestBase {
 protected:
  void SetUp() override {
    BrowserWindowTestBase::SetUp();
    // The map has 16-bit keys, hence the cast below. Each id gets a text of its own, so a wrong
    // string id shows up as a wrong label.
    std::map<uint16_t, std::string> texts;
    for (int id : {IDS_SHOW_DOWNLOADS, IDS_DEV_TOOLS, IDS_ABOUT, IDS_HELP_PAGE,
                   IDS_HELP_MENU, IDS_OPEN_GUEST_PROFILE, IDS_ADD_NEW_PROFILE,
                   IDS_PELVA_REPORT_PROBLEM, IDS_PELVA_SYNC_SETUP}) {
      texts[static_cast<uint16_t>(id)] = Label(id);
    }
    // Installed before a menu opens, since items made from a string id look up their text when
    // inserted.
    strings_ = std::make_unique<ui::ScopedTestStrings>(texts);
    browser_ = AddWindow();
    // A window enables its profile and sync items; each test turns on what
    // it needs.
    SetEnabled(
        {IDC_ADD_NEW_PROFILE, IDC_OPEN_GUEST_PROFILE, IDC_OPEN_SYNC_SETUP},
        false);
  }

  void TearDown() override {
    // The editor is a pointer to a callback in a test's own scope, so it is cleared here too, for
    // a test that ended before doing so.
    AppMenuModel::SetBuildEditorForTesting(nullptr);
    strings_.reset();
    BrowserWindowTestBase::TearDown();
  }

  static std::string Label(int message_id) {
    return "label " + std::to_string(message_id);
  }
  static std::u16string Label16(int message_id) {
    const std::string label = Label(message_id);
    return std::u16string(label.begin(), label.end());
  }

  // The menu reads the window's own command states.
  void SetEnabled(std::initializer_list<int> command_ids, bool enabled) {
    for (int id : command_ids) {
      browser_->command_controller()->UpdateCommandEnabled(id, enabled);
    }
  }

  // Builds a menu from the command states of this moment, so SetEnabled() must come first. The
  // menu was given browser_, so it should go before TearDown() deletes the window.
  std::unique_ptr<PelvaAppMenuModel> Open() {
    auto menu = std::make_unique<PelvaAppMenuModel>(nullptr, browser_, nullptr,
                                                    AlertMenuItem::kNone);
    menu->Init();
    return menu;
  }

  std::unique_ptr<ui::ScopedTestStrings> strings_;
  // Not owned: the base TearDown() deletes the window.
  Browser* browser_ = nullptr;
};

TEST_F(PelvaAppMenuModelTest, ReshapesTheTopMenu) {
  std::unique_ptr<PelvaAppMenuModel> menu = Open();
  EXPECT_EQ(
      Ids(*menu),
      (std::vector<int>{
          IDC_NEW_TAB, IDC_NEW_WINDOW, IDC_NEW_INCOGNITO_WINDOW, kSep,
          IDC_PASSWORDS_AND_AUTOFILL_MENU, IDC_RECENT_TABS_MENU,
          IDC_BOOKMARKS_MENU, IDC_SHOW_DOWNLOADS, kSep, IDC_PRINT, IDC_FIND,
          IDC_MORE_TOOLS_MENU, kSep, IDC_HELP_MENU, IDC_OPTIONS, IDC_EXIT}));
  // The downloads item is removed and made anew, so its label is checked as well as its place.
  EXPECT_EQ(menu->GetLabelAt(*menu->GetIndexOfCommandId(IDC_SHOW_DOWNLOADS)),
            Label16(IDS_SHOW_DOWNLOADS));
}

TEST_F(PelvaAppMenuModelTest, HelpMenuStandsAboveSettings) {
  std::unique_ptr<PelvaAppMenuModel> menu = Open();
  const size_t help = *menu->GetIndexOfCommandId(IDC_HELP_MENU);
  EXPECT_EQ(menu->GetCommandIdAt(help + 1), IDC_OPTIONS);
  EXPECT_EQ(menu->GetTypeAt(help), ui::SimpleMenuModel::TYPE_SUBMENU);
  EXPECT_EQ(menu->GetLabelAt(help), Label16(IDS_HELP_MENU));
  const ui::SimpleMenuModel* items = menu->GetSubmenuModelAt(help);
  ASSERT_TRUE(items);
  EXPECT_EQ(Ids(*items), (std::vector<int>{IDC_ABOUT, IDC_HELP_PAGE_VIA_MENU,
                                           IDC_OPEN_REPORT_PROBLEM_HELP}));
  EXPECT_EQ(items->GetLabelAt(0), Label16(IDS_ABOUT));
  EXPECT_EQ(items->GetLabelAt(1), Label16(IDS_HELP_PAGE));
  EXPECT_EQ(items->GetLabelAt(2), Label16(IDS_PELVA_REPORT_PROBLEM));
}

TEST_F(PelvaAppMenuModelTest, MoreToolsOpensWithTheEnabledProfileItems) {
  const struct {
    const char* name;
    std::vector<int> enabled;
    // The entries expected on top, before ToolsTail(). For guest only, the guest item goes in at 0
    // and its separator at 1; with nothing enabled, no separator is added.
    std::vector<int> head;
  } kCases[] = {
      {"all",
       {IDC_ADD_NEW_PROFILE, IDC_OPEN_GUEST_PROFILE, IDC_OPEN_SYNC_SETUP},
       {IDC_ADD_NEW_PROFILE, IDC_OPEN_GUEST_PROFILE, kSep, IDC_OPEN_SYNC_SETUP,
        kSep}},
      {"no sync",
       {IDC_ADD_NEW_PROFILE, IDC_OPEN_GUEST_PROFILE},
       {IDC_ADD_NEW_PROFILE, IDC_OPEN_GUEST_PROFILE, kSep}},
      {"guest only", {IDC_OPEN_GUEST_PROFILE}, {IDC_OPEN_GUEST_PROFILE, kSep}},
      {"sync only", {IDC_OPEN_SYNC_SETUP}, {IDC_OPEN_SYNC_SETUP, kSep}},
      {"none", {}, {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // The cases share one window, whose command states last from one to the next, so each case
    // starts with all three off.
    SetEnabled(
        {IDC_ADD_NEW_PROFILE, IDC_OPEN_GUEST_PROFILE, IDC_OPEN_SYNC_SETUP},
        false);
    for (int id : c.enabled) {
      SetEnabled({id}, true);
    }
    std::unique_ptr<PelvaAppMenuModel> menu = Open();
    const ui::SimpleMenuModel* tools = SubmenuOf(*menu, IDC_MORE_TOOLS_MENU);
    ASSERT_TRUE(tools);
    std::vector<int> expected = c.head;
    const std::vector<int> tail = ToolsTail();
    expected.insert(expected.end(), tail.begin(), tail.end());
    EXPECT_EQ(Ids(*tools), expected);
    for (auto [command_id, label] :
         {std::pair{IDC_ADD_NEW_PROFILE, IDS_ADD_NEW_PROFILE},
          std::pair{IDC_OPEN_GUEST_PROFILE, IDS_OPEN_GUEST_PROFILE},
          std::pair{IDC_OPEN_SYNC_SETUP, IDS_PELVA_SYNC_SETUP},
          std::pair{IDC_DEV_TOOLS, IDS_DEV_TOOLS}}) {
      // An item that the case leaves disabled is not in the submenu and has no label to compare.
      if (std::optional<size_t> index =
              tools->GetIndexOfCommandId(command_id)) {
        EXPECT_EQ(tools->GetLabelAt(*index), Label16(label)) << command_id;
      }
    }
  }
}

TEST_F(PelvaAppMenuModelTest, EnabledAutofillItemsLeaveTheirSubmenu) {
  // Password checkup is enabled here and autofill settings are not, so the first leaves the
  // submenu and the second stays, though the menu applies the same test to both.
  SetEnabled({IDC_SHOW_PASSWORD_CHECKUP}, true);
  std::unique_ptr<PelvaAppMenuModel> menu = Open();
  const ui::SimpleMenuModel* autofill =
      SubmenuOf(*menu, IDC_PASSWORDS_AND_AUTOFILL_MENU);
  ASSERT_TRUE(autofill);
  EXPECT_EQ(
      Ids(*autofill),
      (std::vector<int>{IDC_SHOW_PASSWORD_MANAGER, IDC_SHOW_PAYMENT_METHODS,
                        IDC_SHOW_ADDRESSES, IDC_SHOW_AUTOFILL_SETTINGS}));
}

TEST_F(PelvaAppMenuModelTest, ItemsOfTheIconTableGetTheirIcons) {
  std::unique_ptr<PelvaAppMenuModel> menu = Open();
  ui::SimpleMenuModel* bookmarks = menu->bookmark_sub_menu_model();
  ASSERT_TRUE(bookmarks);
  // The cases cover the paths of the icon step: the top menu, ordinary submenus, the bookmarks
  // submenu and the reading list nested in it. A null icon marks a command without a table entry.
  const struct {
    const ui::SimpleMenuModel* in;
    int command_id;
    const gfx::VectorIcon* icon;
  } kCases[] = {
      {menu.get(), IDC_NEW_TAB, &kTivraBrowserAddIcon},
      {menu.get(), IDC_MORE_TOOLS_MENU, &kTivraWindowScrewdriverIcon},
      {menu.get(), IDC_HELP_MENU, &kTivraHelpOutlineIcon},
      {menu.get(), IDC_SHOW_DOWNLOADS, &kTivraDownloadIcon},
      {SubmenuOf(*menu, IDC_MORE_TOOLS_MENU), IDC_DEV_TOOLS, &kTivraCodeIcon},
      {SubmenuOf(*menu, IDC_PASSWORDS_AND_AUTOFILL_MENU),
       IDC_SHOW_PASSWORD_MANAGER, &kTivraKeyIcon},
      {SubmenuOf(*menu, IDC_PASSWORDS_AND_AUTOFILL_MENU),
       IDC_SHOW_AUTOFILL_SETTINGS, nullptr},
      {SubmenuOf(*menu, IDC_HELP_MENU), IDC_OPEN_REPORT_PROBLEM_HELP,
       &kTivraWarningTriangleOutlineIcon},
      {bookmarks, IDC_BOOKMARK_THIS_TAB, &kTivraBrowserBookmarkAddIcon},
      {bookmarks, IDC_READING_LIST_MENU, &kTivraReadingListIcon},
      {SubmenuOf(*bookmarks, IDC_READING_LIST_MENU),
       IDC_READING_LIST_MENU_ADD_TAB, &kTivraReadingListAddIcon},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.command_id);
    ASSERT_TRUE(c.in);
    const ui::ImageModel& icon =
        c.in->GetIconAt(*c.in->GetIndexOfCommandId(c.command_id));
    EXPECT_EQ(icon.vector_icon(), c.icon);
    if (c.icon) {
      // Written out because the menu's constants are local to its source file.
      EXPECT_EQ(icon.color_id(), 369);
      EXPECT_EQ(icon.size(), 16);
    }
  }
}

// ApplyMenuIcons() is static, so a bare model with a null delegate will do. Both items start with
// kOwn at size 20, unlike the menu's 16, which tells an untouched icon from a replaced one: print
// has a table entry and changes, autofill settings have none and keep theirs.
TEST(PelvaAppMenuIconsTest, ItemsOutsideTheTableKeepTheirIcon) {
  static constexpr gfx::VectorIcon kOwn{"own"};
  ui::SimpleMenuModel menu(nullptr);
  menu.AddItem(IDC_SHOW_AUTOFILL_SETTINGS, u"Autofill");
  menu.SetIcon(0, ui::ImageModel::FromVectorIcon(kOwn, 1, 20));
  menu.AddItem(IDC_PRINT, u"Print");
  menu.SetIcon(1, ui::ImageModel::FromVectorIcon(kOwn, 1, 20));
  PelvaAppMenuModel::ApplyMenuIcons(&menu);
  EXPECT_EQ(menu.GetIconAt(0).vector_icon(), &kOwn);
  EXPECT_EQ(menu.GetIconAt(0).size(), 20);
  EXPECT_EQ(menu.GetIconAt(1).vector_icon(), &kTivraPrintIcon);
}

// Each step leaves the menu alone when the platform's menu lacks its item.
TEST_F(PelvaAppMenuModelTest, StepsWithoutTheirItemAreSkipped) {
  const std::vector<int> kTop = {IDC_NEW_TAB,
                                 IDC_NEW_WINDOW,
                                 IDC_NEW_INCOGNITO_WINDOW,
                                 kSep,
                                 IDC_PASSWORDS_AND_AUTOFILL_MENU,
                                 IDC_RECENT_TABS_MENU,
                                 IDC_BOOKMARKS_MENU,
                                 IDC_SHOW_DOWNLOADS,
                                 kSep,
                                 IDC_PRINT,
                                 IDC_FIND,
                                 IDC_MORE_TOOLS_MENU,
                                 kSep,
                                 IDC_HELP_MENU,
                                 IDC_OPTIONS,
                                 IDC_EXIT};
  // ids is a copy, so kTop stays whole for the other cases.
  auto without = [&](std::vector<int> ids, int id) {
    std::erase(ids, id);
    return ids;
  };
  const struct {
    const char* name;
    // Separators share one id, so a search by id could not pick out this one; kSep instead tells
    // the editor to take its other branch.
    int removed;  // kSep: the rule after the performance item.
    // Without the profile row its padded separator stays, hence two kSep together in that case.
    // Without settings the help submenu has no place to go, so both are missing.
    std::vector<int> top;
    // Without the platform's developer tools the menu still inserts the item before the source
    // item, but the separator above it remains, as that is removed only when they are found.
    std::vector<int> tools;
  } kCases[] = {
      // The developer tools stay where they were; the rule before them goes.
      {"source",
       IDC_VIEW_SOURCE_MENU,
       kTop,
       {IDC_CLEAR_BROWSING_DATA, IDC_MANAGE_EXTENSIONS, IDC_DEV_TOOLS}},
      {"developer tools",
       IDC_DEV_TOOLS,
       kTop,
       {IDC_CLEAR_BROWSING_DATA, IDC_MANAGE_EXTENSIONS, kSep, IDC_DEV_TOOLS,
        IDC_VIEW_SOURCE_MENU}},
      {"rule after performance",
       kSep,
       kTop,
       {IDC_CLEAR_BROWSING_DATA, IDC_PERFORMANCE, IDC_MANAGE_EXTENSIONS,
        IDC_DEV_TOOLS, IDC_VIEW_SOURCE_MENU}},
      {"profile row",
       IDC_PROFILE_MENU_IN_APP_MENU,
       {IDC_NEW_TAB, IDC_NEW_WINDOW, IDC_NEW_INCOGNITO_WINDOW, kSep, kSep,
        IDC_PASSWORDS_AND_AUTOFILL_MENU, IDC_RECENT_TABS_MENU,
        IDC_BOOKMARKS_MENU, IDC_SHOW_DOWNLOADS, kSep, IDC_PRINT, IDC_FIND,
        IDC_MORE_TOOLS_MENU, kSep, IDC_HELP_MENU, IDC_OPTIONS, IDC_EXIT},
       ToolsTail()},
      {"downloads", IDC_SHOW_DOWNLOADS, without(kTop, IDC_SHOW_DOWNLOADS),
       ToolsTail()},
      {"more tools",
       IDC_MORE_TOOLS_MENU,
       without(kTop, IDC_MORE_TOOLS_MENU),
       {}},
      {"passwords", IDC_PASSWORDS_AND_AUTOFILL_MENU,
       without(kTop, IDC_PASSWORDS_AND_AUTOFILL_MENU), ToolsTail()},
      {"settings", IDC_OPTIONS,
       without(without(kTop, IDC_OPTIONS), IDC_HELP_MENU), ToolsTail()},
      {"reading list", IDC_READING_LIST_MENU, kTop, ToolsTail()},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // The editor runs within Open(), before the system's steps, so it can still find the profile
    // row and the performance item that those steps remove. A failed ASSERT leaves the lambda, not
    // the test.
    base::RepeatingCallback<void(AppMenuModel*)> editor = base::BindRepeating(
        [](int removed, AppMenuModel* menu) {
          if (removed != kSep) {
            ASSERT_TRUE(RemoveAnywhere(menu, removed));
            return;
          }
          ui::SimpleMenuModel* tools = SubmenuOf(*menu, IDC_MORE_TOOLS_MENU);
          tools->RemoveItemAt(*tools->GetIndexOfCommandId(IDC_PERFORMANCE) + 1);
        },
        c.removed);
    // Takes the address of a local, so it is cleared below before editor goes out of scope.
    AppMenuModel::SetBuildEditorForTesting(&editor);
    std::unique_ptr<PelvaAppMenuModel> menu = Open();
    AppMenuModel::SetBuildEditorForTesting(nullptr);
    EXPECT_EQ(Ids(*menu), c.top);
    // In the more-tools case the submenu itself is gone, and the empty list is not compared.
    if (const ui::SimpleMenuModel* tools =
            SubmenuOf(*menu, IDC_MORE_TOOLS_MENU)) {
      EXPECT_EQ(Ids(*tools), c.tools);
    }
  }
}

}  // namespace
