// Which accelerators trigger which command: a map from command id to a
// list of accelerators, kept sorted by id (a sorted vector, binary search);
// each list keeps insertion order and may hold equal accelerators.
//
//   commands::Accelerators map;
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

using Accelerators = base::flat_map<int, std::vector<ui::Accelerator>>;
// Sorted by the accelerator's order (key code, key state, modifiers).
using AcceleratorSet = base::flat_set<ui::Accelerator>;

// The command's list, an empty one inserted (in id order) when it is
// missing. The reference is valid until the map next grows.
std::vector<ui::Accelerator>& GetOrAddCommandAccelerators(Accelerators& map,
                                                          int command_id);
// Appends at the end, without looking for an equal one.
ui::Accelerator& AppendAccelerator(std::vector<ui::Accelerator>& list,
                                   const ui::Accelerator& accelerator);
// The first element of the sorted `list` not ordered before `accelerator`.
std::vector<ui::Accelerator>::const_iterator FindAcceleratorLowerBound(
    const std::vector<ui::Accelerator>& list,
    const ui::Accelerator& accelerator);

}  // namespace commands

#endif  // BROWSER_UI_COMMANDS_ACCELERATORS_H_
