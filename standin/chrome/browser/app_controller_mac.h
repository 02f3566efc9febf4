// The application's delegate on macOS: it owns the main menu, keeps its
// items' enabled state and runs their commands. Here a plain object over the
// menu model; AppKit's selectors are its methods (mainMenuCreated,
// menuNeedsUpdate:, validateUserInterfaceItem:, executeCommand:withProfile:).
//
//   controller.set_main_menu(main_menu);  // the application's, not owned
//   controller.mainMenuCreated();
//   controller.executeCommand(item, profile);
//
// Threading: the main (UI) thread.

#ifndef STANDIN_CHROME_BROWSER_APP_CONTROLLER_MAC_H_
#define STANDIN_CHROME_BROWSER_APP_CONTROLLER_MAC_H_

#include <vector>

#include "mac/app_kit/ns_menu.h"

class Profile;

class AppController : public NSMenuDelegate {
 public:
  AppController();
  AppController(const AppController&) = delete;
  AppController& operator=(const AppController&) = delete;
  ~AppController() override;

  // The application's main menu; it outlives the controller.
  void set_main_menu(NSMenu* menu) { main_menu_ = menu; }
  NSMenu* main_menu() const { return main_menu_; }

  // After the main menu is built.
  virtual void mainMenuCreated();
  // NSMenuDelegate: the platform keeps nothing of its own to update.
  void menuNeedsUpdate(NSMenu* menu) override;
  // Whether the item is enabled: the platform's items are.
  virtual bool validateUserInterfaceItem(NSMenuItem* item);
  // Runs the item's command for `profile`: the platform's commands are
  // recorded by tag.
  virtual void executeCommand(NSMenuItem* sender, Profile* profile);

  const std::vector<int64_t>& executed_commands() const {
    return executed_commands_;
  }

 private:
  NSMenu* main_menu_ = nullptr;
  std::vector<int64_t> executed_commands_;
};

#endif  // STANDIN_CHROME_BROWSER_APP_CONTROLLER_MAC_H_
