// The commands a window offers by id: which it supports, which are enabled,
// who watches them, and running one. Menus and keyboard shortcuts go
// through it.
//
//   if (updater->IsCommandEnabled(id))
//     updater->ExecuteCommandWithDisposition(id, disposition);
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_COMMAND_UPDATER_H_
#define STANDIN_CHROME_BROWSER_COMMAND_UPDATER_H_

#include <vector>

#include "base/time/time.h"
#include "ui/base/window_open_disposition.h"

class CommandObserver;

class CommandUpdater {
 public:
  virtual ~CommandUpdater() = default;

  // A command is supported once it was given an enabled state.
  virtual bool SupportsCommand(int id) const = 0;
  virtual bool IsCommandEnabled(int id) const = 0;
  // Runs a supported, enabled command; whether it ran.
  virtual bool ExecuteCommand(int id,
                              base::TimeTicks time_stamp = base::TimeTicks::Now()) = 0;
  virtual bool ExecuteCommandWithDisposition(
      int id,
      WindowOpenDisposition disposition,
      base::TimeTicks time_stamp = base::TimeTicks::Now()) = 0;
  // `observer` outlives its registration; registered at most once per id.
  virtual void AddCommandObserver(int id, CommandObserver* observer) = 0;
  virtual void RemoveCommandObserver(int id, CommandObserver* observer) = 0;
  virtual void RemoveCommandObserver(CommandObserver* observer) = 0;
  // Gives the command a record when it has none; tells its observers when
  // the state changes. Whether it changed.
  virtual bool UpdateCommandEnabled(int id, bool state) = 0;
};

#endif  // STANDIN_CHROME_BROWSER_COMMAND_UPDATER_H_
