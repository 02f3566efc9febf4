// The 182 commands whose keyboard shortcuts a person may edit: the
// platform's browser commands below 56000 and the system's own from 56000,
// in ascending order (the order reset-all walks), and their display names.
//
//   if (commands::IsCommandInTable(id))
//     std::string name = commands::GetCommandName(id);
//
// Threading: the table is constant; GetCommandName reads the shared
// resource bundle (any thread once it is set up).

#ifndef BROWSER_UI_COMMANDS_COMMAND_TABLE_H_
#define BROWSER_UI_COMMANDS_COMMAND_TABLE_H_

#include <string>

#include "base/containers/span.h"

namespace commands {

inline constexpr size_t kCommandCount = 182;

// In table order (ascending ids).
base::span<const int> GetCommandIds();
bool IsCommandInTable(int command_id);

// The command's localised label without its menu mnemonic: "&Print..."
// gives "Print...", "Print(&P)" gives "Print".
// REQUIRES: IsCommandInTable(command_id).
std::string GetCommandName(int command_id);

}  // namespace commands

#endif  // BROWSER_UI_COMMANDS_COMMAND_TABLE_H_
