// Who handles a keyboard accelerator: the targets registered for it, tried
// in turn until one handles it.
//
//   manager.Register({accelerator}, AcceleratorManager::kNormalPriority,
//                    target);
//   manager.Process(accelerator);  // target->AcceleratorPressed(...)
//
// Per accelerator the targets are tried newest first, except that a target
// registered at high priority goes before them all. A target that cannot
// handle accelerators now is skipped. Targets are not owned; each is
// unregistered before it goes.
//
// Threading: the UI thread.

#ifndef STANDIN_UI_BASE_ACCELERATORS_ACCELERATOR_MANAGER_H_
#define STANDIN_UI_BASE_ACCELERATORS_ACCELERATOR_MANAGER_H_

#include <list>
#include <map>
#include <vector>

#include "ui/base/accelerators/accelerator.h"

namespace ui {

// What an accelerator runs.
class AcceleratorTarget {
 public:
  // True when the target handled `accelerator`; the next ones are not asked.
  virtual bool AcceleratorPressed(const Accelerator& accelerator) = 0;
  // False while the target takes no accelerators.
  virtual bool CanHandleAccelerators() const = 0;

 protected:
  virtual ~AcceleratorTarget() = default;
};

class AcceleratorManager {
 public:
  enum HandlerPriority { kNormalPriority, kHighPriority };

  AcceleratorManager();
  AcceleratorManager(const AcceleratorManager&) = delete;
  AcceleratorManager& operator=(const AcceleratorManager&) = delete;
  ~AcceleratorManager();

  // A target already registered for an accelerator is not added twice.
  void Register(const std::vector<Accelerator>& accelerators,
                HandlerPriority priority,
                AcceleratorTarget* target);
  // Nothing when `target` is not registered for `accelerator`.
  void Unregister(const Accelerator& accelerator, AcceleratorTarget* target);
  void UnregisterAll(AcceleratorTarget* target);

  // Whether any target is registered for `accelerator`.
  bool IsRegistered(const Accelerator& accelerator) const;
  // Whether `target` is one of them.
  bool IsRegisteredFor(const Accelerator& accelerator,
                       const AcceleratorTarget* target) const;

  // Offers `accelerator` to its targets in order; true when one handled it.
  // A target may unregister itself or others while it runs.
  bool Process(const Accelerator& accelerator);

 private:
  struct Targets {
    bool has_priority_handler = false;
    std::list<AcceleratorTarget*> targets;
  };
  std::map<Accelerator, Targets> accelerators_;
};

}  // namespace ui

#endif  // STANDIN_UI_BASE_ACCELERATORS_ACCELERATOR_MANAGER_H_
