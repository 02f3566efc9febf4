// The keyboard shortcuts a person sees on macOS: the key equivalents of the
// application's main menu, completed by the platform's shortcuts without a
// menu item and its command-to-accelerator map, as one flat list of
// mappings for the commands of the command table.
//
//   for (const commands::CommandKeyMapping& m :
//        commands::CollectMainMenuAccelerators()) ...
//
// Each call reads the live menu again. Items that run no table command,
// items without a key equivalent and the Services menu give nothing; any
// key equivalent text gives a key code (0 when no key types it).
//
// Threading: the UI thread (the menu's).

#ifndef BROWSER_UI_COMMANDS_MAIN_MENU_ACCELERATORS_MAC_H_
#define BROWSER_UI_COMMANDS_MAIN_MENU_ACCELERATORS_MAC_H_

#include <stdint.h>

#include <vector>

namespace commands {

struct CommandKeyMapping {
  // The platform's key code (only the low 16 bits are set).
  uint32_t key_code;
  // The platform's event flags: shift 2, control 4, option 8, command 16,
  // function 32, caps lock 512.
  uint32_t modifiers;
  int32_t command_id;

  bool operator==(const CommandKeyMapping&) const = default;
};

// Ordered by command id and, within a command, in the order found: the
// menu's items depth first, then the shortcuts without a menu item, then
// (for commands neither gave) the platform's map.
std::vector<CommandKeyMapping> CollectMainMenuAccelerators();

}  // namespace commands

#endif  // BROWSER_UI_COMMANDS_MAIN_MENU_ACCELERATORS_MAC_H_
