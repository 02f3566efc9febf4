// What a button does with its presses. A menu button's controller runs its
// pressed callback when the button is activated; the button owns its
// controller.
//
//   auto controller = std::make_unique<views::MenuButtonController>(
//       button, callback,
//       std::make_unique<views::Button::DefaultButtonControllerDelegate>(
//           button));
//   button->SetButtonController(std::move(controller));
//
// Threading: the UI thread.

#ifndef STANDIN_UI_VIEWS_CONTROLS_BUTTON_MENU_BUTTON_CONTROLLER_H_
#define STANDIN_UI_VIEWS_CONTROLS_BUTTON_MENU_BUTTON_CONTROLLER_H_

#include <memory>

#include "ui/views/controls/button/button.h"

namespace views {

class MenuButtonController : public ButtonController {
 public:
  // `button` owns the controller.
  MenuButtonController(
      Button* button,
      Button::PressedCallback callback,
      std::unique_ptr<ButtonControllerDelegate> delegate);
  ~MenuButtonController() override;

  // Runs the pressed callback with `event`.
  void Activate(const ui::Event& event);

 private:
  Button::PressedCallback callback_;
};

}  // namespace views

#endif  // STANDIN_UI_VIEWS_CONTROLS_BUTTON_MENU_BUTTON_CONTROLLER_H_
