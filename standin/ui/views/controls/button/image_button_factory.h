// Image buttons drawn from vector icons in colours of the colour provider.
//
//   auto close = views::CreateVectorImageButton(callback);
//   views::SetImageFromVectorIconWithColorId(close.get(), kCloseIcon,
//                                            icon_id, ink_drop_id,
//                                            hovered_id, 20);
//
// Threading: the UI thread.

#ifndef STANDIN_UI_VIEWS_CONTROLS_BUTTON_IMAGE_BUTTON_FACTORY_H_
#define STANDIN_UI_VIEWS_CONTROLS_BUTTON_IMAGE_BUTTON_FACTORY_H_

#include <memory>
#include <optional>
#include <utility>

#include "ui/base/models/image_model.h"
#include "ui/color/color_id.h"
#include "ui/gfx/vector_icon_types.h"
#include "ui/views/controls/button/image_button.h"

namespace views {

// An image button whose ink drop takes a colour of the colour provider.
class VectorImageButton : public ImageButton {
  VIEWS_METADATA("VectorImageButton", ImageButton)

 public:
  using ImageButton::ImageButton;
  void set_ink_drop_color_id(ui::ColorId id) { ink_drop_color_id_ = id; }
  std::optional<ui::ColorId> ink_drop_color_id() const {
    return ink_drop_color_id_;
  }

 private:
  std::optional<ui::ColorId> ink_drop_color_id_;
};

inline std::unique_ptr<VectorImageButton> CreateVectorImageButton(
    Button::PressedCallback callback) {
  return std::make_unique<VectorImageButton>(std::move(callback));
}

// The normal state's image in `icon_color_id`, the hovered state's in
// `icon_hovered_color_id`, both of `icon_size`; the ink drop in
// `ink_drop_color_id`. `icon` is a constant that outlives the button.
inline void SetImageFromVectorIconWithColorId(
    VectorImageButton* button,
    const gfx::VectorIcon& icon,
    ui::ColorId icon_color_id,
    ui::ColorId ink_drop_color_id,
    ui::ColorId icon_hovered_color_id,
    int icon_size) {
  button->SetImageModel(
      Button::STATE_NORMAL,
      ui::ImageModel::FromVectorIcon(icon, icon_color_id, icon_size));
  button->SetImageModel(
      Button::STATE_HOVERED,
      ui::ImageModel::FromVectorIcon(icon, icon_hovered_color_id, icon_size));
  button->set_ink_drop_color_id(ink_drop_color_id);
}

}  // namespace views

#endif  // STANDIN_UI_VIEWS_CONTROLS_BUTTON_IMAGE_BUTTON_FACTORY_H_
