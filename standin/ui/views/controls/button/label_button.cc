/*
 * Keeps a label button's images, text colours and spacing, and asks for a repaint when one is set.
 * Images fall back to the normal state's, while text colours do not: a state without one answers
 * nullopt. A theme change rebuilds the border through CreateDefaultBorder().
 */
#include "ui/views/controls/button/label_button.h"

#include <utility>

#include "base/check.h"

namespace views {

LabelButton::LabelButton(PressedCallback callback)
    : Button(std::move(callback)) {}

LabelButton::~LabelButton() = default;

void LabelButton::SetImageModel(ButtonState state,
                                const ui::ImageModel& image) {
  images_.Set(state, image);
  SchedulePaint();
}

const ui::ImageModel& LabelButton::GetImageModel(ButtonState state) const {
  return images_.Get(state);
}

}  // namespace views

namespace views {

std::unique_ptr<LabelButtonBorder> LabelButton::CreateDefaultBorder() const {
  return std::make_unique<LabelButtonBorder>(gfx::Insets::TLBR(5, 6, 5, 6));
}

// Replaces whatever border was set before; a subclass keeps its own across theme changes by
// overriding CreateDefaultBorder().
void LabelButton::OnThemeChanged() {
  Button::OnThemeChanged();
  SetBorder(CreateDefaultBorder());
}

}  // namespace views

namespace views {

void LabelButton::SetTextColor(ButtonState state,
                               std::optional<SkColor> color) {
  CHECK(state >= STATE_NORMAL && state < STATE_COUNT);
  text_colors_[state] = color;
  SchedulePaint();
}

std::optional<SkColor> LabelButton::GetTextColor(ButtonState state) const {
  CHECK(state >= STATE_NORMAL && state < STATE_COUNT);
  return text_colors_[state];
}

// The disabled state keeps its colour; nullopt clears the other three.
void LabelButton::SetEnabledTextColors(std::optional<SkColor> color) {
  for (ButtonState state : {STATE_NORMAL, STATE_HOVERED, STATE_PRESSED}) {
    SetTextColor(state, color);
  }
}

void LabelButton::SetImageLabelSpacing(int spacing) {
  // An unchanged spacing costs neither a new layout nor a repaint.
  if (spacing == image_label_spacing_) {
    return;
  }
  image_label_spacing_ = spacing;
  PreferredSizeChanged();
  SchedulePaint();
}

}  // namespace views
