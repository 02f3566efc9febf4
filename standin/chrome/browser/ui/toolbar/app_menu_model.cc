/*
 * Fills a window's main menu with a fixed series of items and submenus, then routes their commands
 * to the window's command controller. The menu is its own delegate and also that of the plain
 * submenus it makes, so a command picked in one of those arrives at the same two methods. The
 * submenu models are held as members, since the menu entries are given bare pointers to them.
 */
#include "chrome/browser/ui/toolbar/app_menu_model.h"

#include "base/check.h"
#include "chrome/app/chrome_command_ids.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_command_controller.h"
#include "chrome/browser/ui/toolbar/recent_tabs_sub_menu_model.h"

namespace {

// Not owned: the callback must stay alive until another one or null is set, because later menus
// run it too.
base::RepeatingCallback<void(AppMenuModel*)>* g_build_editor = nullptr;

}  // namespace

AlertMenuItem GetAppMenuAlertItem(Browser* browser) {
  return AlertMenuItem::kNone;
}

AppMenuModel::AppMenuModel(ui::AcceleratorProvider* provider,
                           Browser* browser,
                           AppMenuIconController* app_menu_icon_controller,
                           AlertMenuItem alert_item)
    : ui::SimpleMenuModel(this), browser_(browser) {
  CHECK(browser_);
}

AppMenuModel::~AppMenuModel() = default;

// Kept out of the constructor because Build() is virtual, and a call from there wouldn't reach a
// subclass. Build() only appends, so a second call would repeat the items and replace submenus
// that the first entries still point to.
void AppMenuModel::Init() {
  Build();
}

// A window without a command controller shows its commands as disabled, and ExecuteCommand() then
// does nothing.
bool AppMenuModel::IsCommandIdEnabled(int command_id) const {
  const chrome::BrowserCommandController* controller =
      browser_->command_controller();
  return controller && controller->IsCommandEnabled(command_id);
}

void AppMenuModel::ExecuteCommand(int command_id, int event_flags) {
  if (chrome::BrowserCommandController* controller =
          browser_->command_controller()) {
    controller->ExecuteCommand(command_id);
  }
}

// static
void AppMenuModel::SetBuildEditorForTesting(
    base::RepeatingCallback<void(AppMenuModel*)>* editor) {
  g_build_editor = editor;
}

void AppMenuModel::Build() {
  AddItem(IDC_NEW_TAB, u"New tab");
  AddItem(IDC_NEW_WINDOW, u"New window");
  AddItem(IDC_NEW_INCOGNITO_WINDOW, u"New private window");
  AddItem(IDC_PROFILE_MENU_IN_APP_MENU, u"Profile");
  AddSeparator(ui::PADDED_SEPARATOR);
  AddItem(IDC_SHOW_SIGNIN_WHEN_PAUSED, u"Sign in again");
  AddItem(IDC_SAVED_TAB_GROUPS_MENU, u"Tab groups");
  AddSeparator(ui::NORMAL_SEPARATOR);

  auto passwords = std::make_unique<ui::SimpleMenuModel>(this);
  passwords->AddItem(IDC_SHOW_PASSWORD_MANAGER, u"Passwords");
  passwords->AddItem(IDC_SHOW_PAYMENT_METHODS, u"Payment methods");
  passwords->AddItem(IDC_SHOW_ADDRESSES, u"Addresses");
  passwords->AddItem(IDC_SHOW_PASSWORD_CHECKUP, u"Password checkup");
  passwords->AddItem(IDC_SHOW_AUTOFILL_SETTINGS, u"Autofill settings");
  AddSubMenu(IDC_PASSWORDS_AND_AUTOFILL_MENU, u"Passwords and autofill",
             passwords.get());
  // Moving the unique_ptr into the list doesn't move the model itself, so the pointer just given
  // to AddSubMenu() stays good.
  sub_menus_.push_back(std::move(passwords));
  recent_tabs_sub_menu_model_ = RecentTabsSubMenuModel::Create(browser_);
  // This submenu has to be built by hand, once, after Create(), which must not return null. It
  // handles its own commands instead of sending them here.
  recent_tabs_sub_menu_model_->Build();
  AddSubMenu(IDC_RECENT_TABS_MENU, u"History",
             recent_tabs_sub_menu_model_.get());
  AddItem(IDC_SHOW_DOWNLOADS, u"Downloads");

  // Made before the bookmarks submenu that shows it. This menu holds both; the bookmarks submenu
  // gets only a pointer.
  reading_list_menu_model_ = std::make_unique<ui::SimpleMenuModel>(this);
  reading_list_menu_model_->AddItem(IDC_READING_LIST_MENU_ADD_TAB,
                                    u"Add tab to reading list");
  reading_list_menu_model_->AddItem(IDC_READING_LIST_MENU_SHOW_UI,
                                    u"Show reading list");
  bookmark_sub_menu_model_ = std::make_unique<ui::SimpleMenuModel>(this);
  bookmark_sub_menu_model_->AddItem(IDC_BOOKMARK_THIS_TAB,
                                    u"Bookmark this tab");
  bookmark_sub_menu_model_->AddItem(IDC_BOOKMARK_ALL_TABS,
                                    u"Bookmark all tabs");
  bookmark_sub_menu_model_->AddItem(IDC_SHOW_BOOKMARK_MANAGER,
                                    u"Bookmark manager");
  bookmark_sub_menu_model_->AddSubMenu(IDC_READING_LIST_MENU, u"Reading list",
                                       reading_list_menu_model_.get());
  AddSubMenu(IDC_BOOKMARKS_MENU, u"Bookmarks and lists",
             bookmark_sub_menu_model_.get());
  AddSeparator(ui::NORMAL_SEPARATOR);

  AddItem(IDC_PRINT, u"Print...");
  AddItem(IDC_FIND, u"Find...");
  auto tools = std::make_unique<ui::SimpleMenuModel>(this);
  tools->AddItem(IDC_CLEAR_BROWSING_DATA, u"Delete browsing data...");
  tools->AddItem(IDC_PERFORMANCE, u"Performance");
  tools->AddSeparator(ui::NORMAL_SEPARATOR);
  tools->AddItem(IDC_SHOW_PERFORMANCE_TIPS, u"Performance tips");
  tools->AddItem(IDC_MANAGE_EXTENSIONS, u"Extensions");
  tools->AddSeparator(ui::NORMAL_SEPARATOR);
  tools->AddItem(IDC_DEV_TOOLS, u"Developer tools");
  tools->AddItem(IDC_VIEW_SOURCE_MENU, u"View source");
  AddSubMenu(IDC_MORE_TOOLS_MENU, u"More tools", tools.get());
  sub_menus_.push_back(std::move(tools));
  AddItem(IDC_ABOUT, u"About");
  AddSeparator(ui::NORMAL_SEPARATOR);
  AddItem(IDC_OPTIONS, u"Settings");
  AddItem(IDC_EXIT, u"Exit");

  // Runs last so that it sees the whole platform menu. Items that a subclass adds after calling
  // this Build() are not there yet.
  if (g_build_editor) {
    g_build_editor->Run(this);
  }
}
