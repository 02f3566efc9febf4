/*
 * Implements a tick box that flips its state on a press and sizes itself from its label's length.
 */
#include "ui/views/controls/button/checkbox.h"

#include "ui/views/controls/label.h"

namespace views {

namespace {
// The box and the gap before the label.
constexpr int kBoxWidth = 24;
}  // namespace

Checkbox::Checkbox(std::u16string label, base::RepeatingClosure pressed)
    : label_(std::move(label)),
      pressed_(std::move(pressed)),
      font_list_(Label::GetDefaultFontList()) {}

Checkbox::~Checkbox() = default;

void Checkbox::PressForTesting() {
  // Flips before running the callback, so that GetChecked() already gives the new state there.
  checked_ = !checked_;
  if (pressed_) {
    pressed_.Run();
  }
}

// An empty label still takes the box's 24; five characters add five times Label::kCharWidth.
gfx::Size Checkbox::CalculatePreferredSize() const {
  return gfx::Size(kBoxWidth + static_cast<int>(label_.size()) *
                                   Label::kCharWidth,
                   Label::kLineHeight);
}

}  // namespace views
