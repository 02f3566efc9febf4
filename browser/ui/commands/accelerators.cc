#include "browser/ui/commands/accelerators.h"

#include <algorithm>

namespace commands {

std::vector<ui::Accelerator>& GetOrAddCommandAccelerators(Accelerators& map,
                                                          int command_id) {
  return map.try_emplace(command_id).first->second;
}

ui::Accelerator& AppendAccelerator(std::vector<ui::Accelerator>& list,
                                   const ui::Accelerator& accelerator) {
  return list.emplace_back(accelerator);
}

std::vector<ui::Accelerator>::const_iterator FindAcceleratorLowerBound(
    const std::vector<ui::Accelerator>& list,
    const ui::Accelerator& accelerator) {
  return std::lower_bound(list.begin(), list.end(), accelerator);
}

}  // namespace commands
