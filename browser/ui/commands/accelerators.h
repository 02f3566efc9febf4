// Which accelerators trigger which command, and which accelerators the
// application's main menu handles itself:
//
//   - CommandAccelerators: command id to the command's list, one sorted
//     array of entries (binary search by id, no id twice); each list keeps
//     insertion order and may hold equal accelerators;
//   - SystemManagedAccelerators: one sorted array of accelerators without
//     duplicates, in the accelerator's order (key code, key state, then the
//     modifiers of mask 0x7e). Its insert finds the lower bound and leaves
//     the set as it was, answering false, when an equal one is there.
//
//   commands::CommandAccelerators map;
//   commands::AppendAccelerator(commands::GetOrAddCommandAccelerators(map, id),
//                               accelerator);
//
// Threading: values; used on one sequence.

#ifndef BROWSER_UI_COMMANDS_ACCELERATORS_H_
#define BROWSER_UI_COMMANDS_ACCELERATORS_H_

#include <vector>

#include "base/containers/flat_map.h"
#include "base/containers/flat_set.h"
#include "ui/base/accelerators/accelerator.h"

namespace commands {

using CommandAccelerators = base::flat_map<int, std::vector<ui::Accelerator>>;
using SystemManagedAccelerators = base::flat_set<ui::Accelerator>;

// The command's list, an empty one inserted (in id order) when it is
// missing. The reference is valid until the map next grows.
std::vector<ui::Accelerator>& GetOrAddCommandAccelerators(
    CommandAccelerators& map,
    int command_id);
// Appends at the end, without looking for an equal one.
ui::Accelerator& AppendAccelerator(std::vector<ui::Accelerator>& list,
                                   const ui::Accelerator& accelerator);
// The first element of `set` not ordered before `accelerator`, or the end.
// `accelerator` is a member when that is not the end and is not ordered
// after it.
SystemManagedAccelerators::const_iterator FindAcceleratorLowerBound(
    const SystemManagedAccelerators& set,
    const ui::Accelerator& accelerator);

}  // namespace commands

#endif  // BROWSER_UI_COMMANDS_ACCELERATORS_H_
