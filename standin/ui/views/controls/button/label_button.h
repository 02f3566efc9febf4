// A button with an image per state: a vector icon in a colour of the
// colour provider at a size. A state without its own image shows the
// normal state's.
//
//   button->SetImageModel(views::Button::STATE_NORMAL,
//                         ui::ImageModel::FromVectorIcon(kIcon, id, 20));
//
// Threading: the UI thread.

#ifndef STANDIN_UI_VIEWS_CONTROLS_BUTTON_LABEL_BUTTON_H_
#define STANDIN_UI_VIEWS_CONTROLS_BUTTON_LABEL_BUTTON_H_

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "third_party/skia/include/core/SkColor.h"
#include "ui/base/models/image_model.h"
#include "ui/views/border.h"
#include "ui/views/controls/button/button.h"
#include "ui/views/controls/button/button_state_images.h"
#include "ui/views/controls/label.h"

namespace views {

// A label button's border; only its insets matter headless.
class LabelButtonBorder : public Border {
 public:
  explicit LabelButtonBorder(const gfx::Insets& insets) : Border(insets) {}
};

class LabelButton : public Button {
  VIEWS_METADATA("LabelButton", Button)

 public:
  explicit LabelButton(PressedCallback callback = PressedCallback());
  ~LabelButton() override;

  // REQUIRES: `state` is below STATE_COUNT (checked).
  void SetImageModel(ButtonState state, const ui::ImageModel& image);
  // The state's image, else the normal state's (empty when neither is set).
  const ui::ImageModel& GetImageModel(ButtonState state) const;

 private:
  ButtonStateImages images_;

  // Content alignment and the border a theme change installs.
 public:
  void SetHorizontalAlignment(HorizontalAlignment alignment) {
    horizontal_alignment_ = alignment;
  }
  HorizontalAlignment GetHorizontalAlignment() const {
    return horizontal_alignment_;
  }
  // The border the button takes: insets of 5 above and below, 6 beside.
  virtual std::unique_ptr<LabelButtonBorder> CreateDefaultBorder() const;

 protected:
  // View: takes the default border anew.
  void OnThemeChanged() override;

 private:
  HorizontalAlignment horizontal_alignment_ = HorizontalAlignment::kLeft;

  // The label: its text, its colour per state (none: the theme's), and the
  // space between the image and the label.
 public:
  void SetText(const std::u16string& text) {
    text_ = text;
    SchedulePaint();
  }
  const std::u16string& GetText() const { return text_; }
  // REQUIRES: `state` is below STATE_COUNT (checked).
  void SetTextColor(ButtonState state, std::optional<SkColor> color);
  std::optional<SkColor> GetTextColor(ButtonState state) const;
  // The normal, hovered and pressed states' colours.
  void SetEnabledTextColors(std::optional<SkColor> color);
  // A new value changes the preferred size and repaints.
  void SetImageLabelSpacing(int spacing);
  int GetImageLabelSpacing() const { return image_label_spacing_; }

  static constexpr int kDefaultImageLabelSpacing = 6;

 private:
  std::u16string text_;
  std::array<std::optional<SkColor>, STATE_COUNT> text_colors_;
  int image_label_spacing_ = kDefaultImageLabelSpacing;
};

}  // namespace views

#endif  // STANDIN_UI_VIEWS_CONTROLS_BUTTON_LABEL_BUTTON_H_
