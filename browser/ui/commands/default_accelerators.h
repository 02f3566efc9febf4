// The built-in keyboard accelerators of browser windows, from which the
// accelerator service starts:
//
//   - the platform's accelerator table, with the system's entries appended
//     (Control+M mutes or unmutes the active tab), then the keys the macOS
//     main menu gives (CollectMainMenuAccelerators), after the table's keys
//     of the same command;
//   - the main menu's keys once more as the system-managed set: the menu
//     handles those itself, so they are shown as unmodifiable and never
//     taken from their command.
//
//   commands::DefaultAccelerators defaults =
//   commands::BuildDefaultAccelerators();
//
// Each build reads the live main menu again. Threading: the UI thread.

#ifndef BROWSER_UI_COMMANDS_DEFAULT_ACCELERATORS_H_
#define BROWSER_UI_COMMANDS_DEFAULT_ACCELERATORS_H_

#include <vector>

#include "base/containers/span.h"
#include "browser/ui/commands/accelerators.h"
#include "chrome/browser/ui/views/accelerator_table.h"

namespace commands {

// The default map, then the system-managed set; the caller owns both.
struct DefaultAccelerators {
  DefaultAccelerators();
  DefaultAccelerators(DefaultAccelerators&&);
  DefaultAccelerators& operator=(DefaultAccelerators&&);
  ~DefaultAccelerators();

  CommandAccelerators defaults;
  SystemManagedAccelerators system_managed;
};

// The platform's table followed by the system's entries.
std::vector<AcceleratorMapping> GetExtendedAcceleratorList();
// The system's entries alone.
base::span<const AcceleratorMapping> GetPelvaAcceleratorList();

DefaultAccelerators BuildDefaultAccelerators();

}  // namespace commands

#endif  // BROWSER_UI_COMMANDS_DEFAULT_ACCELERATORS_H_
