// The system's application menu: a command that reaches it without an entry
// (a menu model changed under it, say) is reported and dropped instead of
// bringing the browser down.
//
//   PelvaAppMenu menu(browser, model, AppMenu::NO_FLAGS);
//   menu.ExecuteCommand(command_id, event_flags);
//
// `browser` and `model` outlive the menu. Threading: the UI thread.

#ifndef BROWSER_UI_VIEWS_TOOLBAR_PELVA_APP_MENU_H_
#define BROWSER_UI_VIEWS_TOOLBAR_PELVA_APP_MENU_H_

#include "chrome/browser/ui/views/toolbar/app_menu.h"

inline constexpr char kPelvaAppMenuCommandIdCrashKey[] =
    "PelvaAppMenu-command_id";

class PelvaAppMenu : public AppMenu {
 public:
  PelvaAppMenu(Browser* browser, ui::SimpleMenuModel* model, int run_types);
  ~PelvaAppMenu() override;

  // AppMenu: commands of the self-filling menus go straight on; any other
  // goes on only when it has an entry, else it costs a log line and at most
  // one dump a day.
  void ExecuteCommand(int command_id, int mouse_event_flags) override;
};

#endif  // BROWSER_UI_VIEWS_TOOLBAR_PELVA_APP_MENU_H_
