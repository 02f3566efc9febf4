/*
 * Passes accelerator calls on to an accelerator manager and holds the focused view. Focus changes
 * go through SetFocusedView(), which tells the listeners before and after; ViewRemoved() takes the
 * same path to clear the focus when the focused subtree leaves.
 */
#include "ui/views/focus/focus_manager.h"

#include "ui/views/view.h"

namespace views {

FocusManager::FocusManager() = default;
FocusManager::~FocusManager() = default;

void FocusManager::RegisterAccelerator(
    const ui::Accelerator& accelerator,
    ui::AcceleratorManager::HandlerPriority priority,
    ui::AcceleratorTarget* target) {
  accelerator_manager_.Register({accelerator}, priority, target);
}

void FocusManager::UnregisterAccelerator(const ui::Accelerator& accelerator,
                                         ui::AcceleratorTarget* target) {
  accelerator_manager_.Unregister(accelerator, target);
}

void FocusManager::UnregisterAccelerators(ui::AcceleratorTarget* target) {
  accelerator_manager_.UnregisterAll(target);
}

bool FocusManager::IsAcceleratorRegistered(
    const ui::Accelerator& accelerator) const {
  return accelerator_manager_.IsRegistered(accelerator);
}

bool FocusManager::ProcessAccelerator(const ui::Accelerator& accelerator) {
  return accelerator_manager_.Process(accelerator);
}

void FocusManager::SetFocusedView(View* view) {
  if (view == focused_view_) {
    return;
  }
  // Kept to detect a nested call from a listener: if null is requested and a listener focuses
  // another view instead, that view differs from `before`, so this call stops; the nested one has
  // already sent its own notifications.
  View* const before = focused_view_;
  for (FocusChangeListener& listener : focus_listeners_) {
    listener.OnWillChangeFocus(before, view);
  }
  // A listener that moved the focus itself has the last word.
  if (focused_view_ != before) {
    return;
  }
  focused_view_ = view;
  for (FocusChangeListener& listener : focus_listeners_) {
    listener.OnDidChangeFocus(before, view);
  }
}

void FocusManager::ViewRemoved(View* removed) {
  if (removed && removed->Contains(focused_view_)) {
    SetFocusedView(nullptr);
  }
}

}  // namespace views
