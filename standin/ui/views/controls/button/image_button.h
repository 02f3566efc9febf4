// A button that shows an image per state: a vector icon in a colour of the
// colour provider at a size. A state without its own image shows the
// normal state's.
//
//   button->SetImageModel(views::Button::STATE_NORMAL,
//                         ui::ImageModel::FromVectorIcon(kIcon, id, 20));
//
// Threading: the UI thread.

#ifndef STANDIN_UI_VIEWS_CONTROLS_BUTTON_IMAGE_BUTTON_H_
#define STANDIN_UI_VIEWS_CONTROLS_BUTTON_IMAGE_BUTTON_H_

#include "ui/base/models/image_model.h"
#include "ui/views/controls/button/button.h"
#include "ui/views/controls/button/button_state_images.h"

namespace views {

class ImageButton : public Button {
  VIEWS_METADATA("ImageButton", Button)

 public:
  using Button::Button;

  // REQUIRES: `state` is below STATE_COUNT (checked).
  void SetImageModel(ButtonState state, const ui::ImageModel& image) {
    images_.Set(state, image);
    SchedulePaint();
  }
  // The image the button draws in `state`: the state's, else the normal
  // state's (empty when neither is set). A button that builds its image
  // from its own state answers that instead.
  // REQUIRES: `state` is below STATE_COUNT (checked).
  virtual ui::ImageModel GetImageModel(ButtonState state) const {
    return images_.Get(state);
  }

 protected:
  // The normal image's size (square) plus the insets.
  gfx::Size CalculatePreferredSize() const override {
    const int size = GetImageModel(STATE_NORMAL).size();
    const gfx::Insets insets = GetInsets();
    return gfx::Size(size + insets.width(), size + insets.height());
  }

 private:
  ButtonStateImages images_;
};

}  // namespace views

#endif  // STANDIN_UI_VIEWS_CONTROLS_BUTTON_IMAGE_BUTTON_H_
