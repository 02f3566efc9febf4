// The platform's macOS keyboard shortcuts that have no main-menu item: the
// modifier keys held, the macOS virtual key code and the command run. The
// stand-in's table is empty; tests fill it.
//
//   for (const KeyboardShortcutData& s : GetShortcutsNotPresentInMainMenu())
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_GLOBAL_KEYBOARD_SHORTCUTS_MAC_H_
#define STANDIN_CHROME_BROWSER_GLOBAL_KEYBOARD_SHORTCUTS_MAC_H_

#include <vector>

struct KeyboardShortcutData {
  bool command_key;
  bool shift_key;
  bool cntrl_key;
  bool opt_key;
  int vkey_code;
  int chrome_command;
};

const std::vector<KeyboardShortcutData>& GetShortcutsNotPresentInMainMenu();
void SetShortcutsNotPresentInMainMenuForTesting(
    std::vector<KeyboardShortcutData> shortcuts);

#endif  // STANDIN_CHROME_BROWSER_GLOBAL_KEYBOARD_SHORTCUTS_MAC_H_
