// The image a button keeps per state; a state without its own shows the
// normal state's.
//
//   images_.Set(Button::STATE_HOVERED, hovered);
//   const ui::ImageModel& shown = images_.Get(state);
//
// Threading: the UI thread.

#ifndef STANDIN_UI_VIEWS_CONTROLS_BUTTON_BUTTON_STATE_IMAGES_H_
#define STANDIN_UI_VIEWS_CONTROLS_BUTTON_BUTTON_STATE_IMAGES_H_

#include <array>

#include "base/check.h"
#include "ui/base/models/image_model.h"
#include "ui/views/controls/button/button.h"

namespace views {

class ButtonStateImages {
 public:
  // REQUIRES: `state` is below STATE_COUNT (checked).
  void Set(Button::ButtonState state, const ui::ImageModel& image) {
    CHECK(state >= Button::STATE_NORMAL && state < Button::STATE_COUNT);
    images_[state] = image;
  }
  // The state's image, else the normal state's (empty when neither is set).
  // REQUIRES: `state` is below STATE_COUNT (checked).
  const ui::ImageModel& Get(Button::ButtonState state) const {
    CHECK(state >= Button::STATE_NORMAL && state < Button::STATE_COUNT);
    return images_[state].IsEmpty() ? images_[Button::STATE_NORMAL]
                                    : images_[state];
  }

 private:
  std::array<ui::ImageModel, Button::STATE_COUNT> images_;
};

}  // namespace views

#endif  // STANDIN_UI_VIEWS_CONTROLS_BUTTON_BUTTON_STATE_IMAGES_H_
