#include "ui/views/controls/button/button.h"

#include "base/functional/bind.h"

namespace views {

Button::PressedCallback::PressedCallback(base::RepeatingClosure closure) {
  if (closure) {
    callback_ = base::BindRepeating(
        [](const base::RepeatingClosure& run, const ui::Event&) { run.Run(); },
        std::move(closure));
  }
}

Button::Button(PressedCallback callback) : callback_(std::move(callback)) {}

Button::~Button() = default;

void Button::NotifyClick(const ui::Event& event) {
  callback_.Run(event);
}

}  // namespace views
