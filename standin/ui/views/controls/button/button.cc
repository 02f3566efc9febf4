/*
 * Turns clicks into callback runs. NotifyClick() asks IsTriggerableEvent() whether the event's
 * mouse button is taken, then runs the pressed callback with the event. Closures are wrapped when
 * converted, so both kinds of callback run through one signature. A MenuButtonController holds a
 * callback of its own, which Activate() runs without that check.
 */
#include "ui/views/controls/button/button.h"

#include "base/functional/bind.h"
#include "ui/events/event_constants.h"
#include "ui/views/controls/button/menu_button_controller.h"

namespace views {

Button::PressedCallback::PressedCallback(base::RepeatingClosure closure) {
  // A null closure leaves callback_ null, so the bool conversion stays false and Run() does
  // nothing.
  if (closure) {
    callback_ = base::BindRepeating(
        [](const base::RepeatingClosure& run, const ui::Event&) { run.Run(); },
        std::move(closure));
  }
}

Button::Button(PressedCallback callback) : callback_(std::move(callback)) {}

Button::~Button() = default;

// With the default flags a left click passes and a right click fails; left and right together
// pass, since one shared bit is enough.
bool Button::IsTriggerableEvent(const ui::Event& event) const {
  constexpr int kMouseButtons = ui::EF_LEFT_MOUSE_BUTTON |
                                ui::EF_MIDDLE_MOUSE_BUTTON |
                                ui::EF_RIGHT_MOUSE_BUTTON;
  // A click of a mouse button that the button does not take presses
  // nothing.
  return !(event.flags() & kMouseButtons) ||
         (event.flags() & triggerable_event_flags_);
}

void Button::NotifyClick(const ui::Event& event) {
  if (!IsTriggerableEvent(event)) {
    return;
  }
  callback_.Run(event);
}

}  // namespace views

namespace views {

void Button::SetButtonController(std::unique_ptr<ButtonController> controller) {
  button_controller_ = std::move(controller);
}

std::u16string Button::GetTooltipText(const gfx::Point& point) const {
  return tooltip_;
}

InkDropHost* InkDrop::Get(Button* host) {
  return host->ink_drop();
}

MenuButtonController::MenuButtonController(
    Button* button,
    Button::PressedCallback callback,
    std::unique_ptr<ButtonControllerDelegate> delegate)
    : ButtonController(button, std::move(delegate)),
      callback_(std::move(callback)) {}

MenuButtonController::~MenuButtonController() = default;

void MenuButtonController::Activate(const ui::Event& event) {
  callback_.Run(event);
}

}  // namespace views
