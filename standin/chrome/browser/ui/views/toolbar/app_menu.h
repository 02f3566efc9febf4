// The application menu that the app menu button runs, built from the menu
// model: it keeps, for each command of the model and of its submenus, the
// entry that owns it, and runs a chosen command through that entry. Nothing
// is drawn.
//
//   AppMenu menu(browser, model, AppMenu::NO_FLAGS);
//   menu.ExecuteCommand(IDC_NEW_TAB, ui::EF_NONE);
//
// Commands of the menus that fill themselves when opened (bookmarks,
// recent tabs) have no entry here; the platform hands them to those menus,
// which are not stood in: they are only recorded.
//
// `browser` and `model` outlive the menu. Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_VIEWS_TOOLBAR_APP_MENU_H_
#define STANDIN_CHROME_BROWSER_UI_VIEWS_TOOLBAR_APP_MENU_H_

#include <stddef.h>

#include <map>
#include <utility>
#include <vector>

#include "ui/base/models/simple_menu_model.h"

class Browser;

class AppMenu {
 public:
  enum RunFlags { NO_FLAGS = 0 };

  AppMenu(Browser* browser, ui::SimpleMenuModel* model, int run_types);
  AppMenu(const AppMenu&) = delete;
  AppMenu& operator=(const AppMenu&) = delete;
  virtual ~AppMenu();

  // Runs `command_id` through its entry; one without an entry goes to the
  // self-filling menus (here: recorded only).
  virtual void ExecuteCommand(int command_id, int mouse_event_flags);

  // Every command handed to ExecuteCommand() here, in order.
  const std::vector<int>& executed_commands_for_testing() const {
    return executed_commands_;
  }

 protected:
  using Entry = std::pair<ui::SimpleMenuModel*, size_t>;
  // Command id → the model and index of the entry that owns it.
  const std::map<int, Entry>& command_id_to_entry() const {
    return command_id_to_entry_;
  }

 private:
  void PopulateMenu(ui::SimpleMenuModel* model);

  Browser* const browser_;
  std::map<int, Entry> command_id_to_entry_;
  std::vector<int> executed_commands_;
};

#endif  // STANDIN_CHROME_BROWSER_UI_VIEWS_TOOLBAR_APP_MENU_H_
