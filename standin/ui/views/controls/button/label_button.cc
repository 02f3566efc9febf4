#include "ui/views/controls/button/label_button.h"

#include <utility>

#include "base/check.h"

namespace views {

LabelButton::LabelButton(PressedCallback callback)
    : Button(std::move(callback)) {}

LabelButton::~LabelButton() = default;

void LabelButton::SetImageModel(ButtonState state,
                                const ui::ImageModel& image) {
  CHECK(state >= STATE_NORMAL && state < STATE_COUNT);
  images_[state] = image;
  SchedulePaint();
}

const ui::ImageModel& LabelButton::GetImageModel(ButtonState state) const {
  CHECK(state >= STATE_NORMAL && state < STATE_COUNT);
  return images_[state].IsEmpty() ? images_[STATE_NORMAL] : images_[state];
}

}  // namespace views

namespace views {

std::unique_ptr<LabelButtonBorder> LabelButton::CreateDefaultBorder() const {
  return std::make_unique<LabelButtonBorder>(gfx::Insets::TLBR(5, 6, 5, 6));
}

void LabelButton::OnThemeChanged() {
  Button::OnThemeChanged();
  SetBorder(CreateDefaultBorder());
}

}  // namespace views
