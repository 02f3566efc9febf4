/*
 * Wraps the flat containers' own insert, append and search calls, so callers handle lists and
 * accelerators rather than iterator pairs.
 */
#include "browser/ui/commands/accelerators.h"

namespace commands {

std::vector<ui::Accelerator>& GetOrAddCommandAccelerators(
    CommandAccelerators& map,
    int command_id) {
  // An id already present keeps its list: try_emplace builds nothing then.
  return map.try_emplace(command_id).first->second;
}

ui::Accelerator& AppendAccelerator(std::vector<ui::Accelerator>& list,
                                   const ui::Accelerator& accelerator) {
  return list.emplace_back(accelerator);
}

SystemManagedAccelerators::const_iterator FindAcceleratorLowerBound(
    const SystemManagedAccelerators& set,
    const ui::Accelerator& accelerator) {
  return set.lower_bound(accelerator);
}

}  // namespace commands
