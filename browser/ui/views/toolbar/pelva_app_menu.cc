#include "browser/ui/views/toolbar/pelva_app_menu.h"

#include <string>

#include "base/debug/dump_without_crashing.h"
#include "base/logging.h"
#include "base/time/time.h"
#include "components/crash/core/common/crash_key.h"

namespace {

// Commands that the platform's menu takes without an entry of its own: from
// the first unbounded id on, every fifth id and every fifth one three later
// (the menus that fill themselves when opened), and three fixed ids.
constexpr int kFirstUnboundedMenuCommand = 57344;
constexpr int kUnboundedMenuStride = 5;
constexpr int kFixedCommandsWithoutEntry[] = {57342, 57343, 34101};

bool IsTakenWithoutEntry(int command_id) {
  if (command_id >= kFirstUnboundedMenuCommand) {
    const int kind =
        (command_id - kFirstUnboundedMenuCommand) % kUnboundedMenuStride;
    if (kind == 0 || kind == 3) {
      return true;
    }
  }
  for (int id : kFixedCommandsWithoutEntry) {
    if (command_id == id) {
      return true;
    }
  }
  return false;
}

}  // namespace

PelvaAppMenu::PelvaAppMenu(Browser* browser,
                           ui::SimpleMenuModel* model,
                           int run_types)
    : AppMenu(browser, model, run_types) {}

PelvaAppMenu::~PelvaAppMenu() = default;

void PelvaAppMenu::ExecuteCommand(int command_id, int mouse_event_flags) {
  if (IsTakenWithoutEntry(command_id) ||
      command_id_to_entry().contains(command_id)) {
    AppMenu::ExecuteCommand(command_id, mouse_event_flags);
    return;
  }
  LOG(ERROR) << "ExecuteCommand" << " entry should exist for " << command_id;
  static crash_reporter::CrashKeyString<32> crash_key(
      kPelvaAppMenuCommandIdCrashKey);
  crash_key.Set(std::to_string(command_id));
  base::debug::DumpWithoutCrashing(FROM_HERE, base::Days(1));
  crash_key.Clear();
}
