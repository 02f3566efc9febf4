// A widget's keyboard routing: the accelerators registered on it and their
// targets. A key press the widget receives is offered here.
//
//   views::FocusManager* focus_manager = widget->GetFocusManager();
//   focus_manager->RegisterAccelerator(
//       accelerator, ui::AcceleratorManager::kNormalPriority, target);
//
// Owned by its widget. Threading: the UI thread.

#ifndef STANDIN_UI_VIEWS_FOCUS_FOCUS_MANAGER_H_
#define STANDIN_UI_VIEWS_FOCUS_FOCUS_MANAGER_H_

#include "base/observer_list.h"
#include "base/observer_list_types.h"
#include "ui/base/accelerators/accelerator_manager.h"

namespace views {

class View;

// Hears the keyboard focus move from one view (or none) to another.
class FocusChangeListener : public base::CheckedObserver {
 public:
  virtual void OnWillChangeFocus(View* focused_before, View* focused_now) {}
  virtual void OnDidChangeFocus(View* focused_before, View* focused_now) {}

 protected:
  ~FocusChangeListener() override = default;
};

class FocusManager {
 public:
  FocusManager();
  FocusManager(const FocusManager&) = delete;
  FocusManager& operator=(const FocusManager&) = delete;
  ~FocusManager();

  // `target` stays registered until unregistered; it unregisters before it
  // goes.
  void RegisterAccelerator(const ui::Accelerator& accelerator,
                           ui::AcceleratorManager::HandlerPriority priority,
                           ui::AcceleratorTarget* target);
  void UnregisterAccelerator(const ui::Accelerator& accelerator,
                             ui::AcceleratorTarget* target);
  void UnregisterAccelerators(ui::AcceleratorTarget* target);
  // Whether any target is registered for `accelerator`.
  bool IsAcceleratorRegistered(const ui::Accelerator& accelerator) const;
  // True when a target handled `accelerator`.
  bool ProcessAccelerator(const ui::Accelerator& accelerator);

  const ui::AcceleratorManager& accelerator_manager() const {
    return accelerator_manager_;
  }

  // The view with the keyboard focus; null for none. A view that leaves its
  // widget's tree takes the focus with it when it or a descendant holds it.
  void SetFocusedView(View* view);
  View* GetFocusedView() const { return focused_view_; }
  // `removed` is leaving the tree: no view of its subtree keeps the focus.
  void ViewRemoved(View* removed);
  void AddFocusChangeListener(FocusChangeListener* listener) {
    focus_listeners_.AddObserver(listener);
  }
  void RemoveFocusChangeListener(FocusChangeListener* listener) {
    focus_listeners_.RemoveObserver(listener);
  }

 private:
  ui::AcceleratorManager accelerator_manager_;
  View* focused_view_ = nullptr;
  base::ObserverList<FocusChangeListener> focus_listeners_;
};

}  // namespace views

#endif  // STANDIN_UI_VIEWS_FOCUS_FOCUS_MANAGER_H_
