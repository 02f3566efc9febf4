/*
 * Maps each accelerator to a list of targets whose order is the order they are asked in.
 * Registering sets that order, and processing walks a copy of the list until a target handles the
 * key. An entry exists only while it has targets, so finding the key is enough to tell that
 * something is registered.
 */
#include "ui/base/accelerators/accelerator_manager.h"

#include <algorithm>

namespace ui {

AcceleratorManager::AcceleratorManager() = default;
AcceleratorManager::~AcceleratorManager() = default;

void AcceleratorManager::Register(const std::vector<Accelerator>& accelerators,
                                  HandlerPriority priority,
                                  AcceleratorTarget* target) {
  for (const Accelerator& accelerator : accelerators) {
    Targets& entry = accelerators_[accelerator];
    // Registering again changes neither the target's place nor its priority.
    if (std::ranges::find(entry.targets, target) != entry.targets.end()) {
      continue;
    }
    if (priority == kHighPriority) {
      entry.targets.push_front(target);
      entry.has_priority_handler = true;
    } else {
      // Newest first, behind a high-priority target.
      auto at = entry.targets.begin();
      // With high-priority H and normal A listed, adding B gives H, B, A; without H it gives B, A.
      if (entry.has_priority_handler) {
        ++at;
      }
      entry.targets.insert(at, target);
    }
  }
}

void AcceleratorManager::Unregister(const Accelerator& accelerator,
                                    AcceleratorTarget* target) {
  auto it = accelerators_.find(accelerator);
  if (it == accelerators_.end()) {
    return;
  }
  Targets& entry = it->second;
  auto found = std::ranges::find(entry.targets, target);
  if (found == entry.targets.end()) {
    return;
  }
  // The flag speaks for the front target and must go with it, or the next normal target would be
  // placed second instead of first.
  if (found == entry.targets.begin() && entry.has_priority_handler) {
    entry.has_priority_handler = false;
  }
  entry.targets.erase(found);
  if (entry.targets.empty()) {
    accelerators_.erase(it);
  }
}

void AcceleratorManager::UnregisterAll(AcceleratorTarget* target) {
  for (auto it = accelerators_.begin(); it != accelerators_.end();) {
    // The iterator moves on first because Unregister may erase the entry it leaves; erasing keeps
    // other map iterators valid.
    const Accelerator accelerator = (it++)->first;
    Unregister(accelerator, target);
  }
}

bool AcceleratorManager::IsRegistered(const Accelerator& accelerator) const {
  return accelerators_.contains(accelerator);
}

bool AcceleratorManager::IsRegisteredFor(
    const Accelerator& accelerator,
    const AcceleratorTarget* target) const {
  auto it = accelerators_.find(accelerator);
  return it != accelerators_.end() &&
         std::ranges::find(it->second.targets, target) !=
             it->second.targets.end();
}

bool AcceleratorManager::Process(const Accelerator& accelerator) {
  auto it = accelerators_.find(accelerator);
  if (it == accelerators_.end()) {
    return false;
  }
  // A copy: a target may change the registrations while it runs; one that
  // left meanwhile is not asked.
  const std::list<AcceleratorTarget*> targets = it->second.targets;
  for (AcceleratorTarget* target : targets) {
    // The registration check only compares pointers, so it must precede the call on a target that
    // may already be gone.
    if (!IsRegisteredFor(accelerator, target) ||
        !target->CanHandleAccelerators()) {
      continue;
    }
    if (target->AcceleratorPressed(accelerator)) {
      return true;
    }
  }
  return false;
}

}  // namespace ui
