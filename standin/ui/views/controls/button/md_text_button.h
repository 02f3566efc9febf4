// A text button of the current design, in one of the platform's styles
// (kProminent is the emphasised one).
//
//   auto* ok = parent->AddChildView(std::make_unique<views::MdTextButton>(
//       base::BindRepeating(&OnOk), u"OK"));
//   ok->SetStyle(ui::ButtonStyle::kProminent);
//
// Threading: the UI thread.

#ifndef STANDIN_UI_VIEWS_CONTROLS_BUTTON_MD_TEXT_BUTTON_H_
#define STANDIN_UI_VIEWS_CONTROLS_BUTTON_MD_TEXT_BUTTON_H_

#include <string>
#include <utility>

#include "ui/views/controls/button/label_button.h"
#include "ui/views/controls/label.h"

namespace ui {

// By the platform's numbers.
enum class ButtonStyle {
  kDefault = 0,
  kText = 1,
  kTonal = 2,
  kProminent = 3,
};

}  // namespace ui

namespace views {

class MdTextButton : public LabelButton {
  VIEWS_METADATA("MdTextButton", LabelButton)

 public:
  // The text's padding on each side.
  static constexpr int kHorizontalPadding = 12;
  static constexpr int kHeight = 28;

  explicit MdTextButton(PressedCallback callback = PressedCallback(),
                        std::u16string text = std::u16string())
      : LabelButton(std::move(callback)) {
    SetText(text);
  }

  void SetStyle(ui::ButtonStyle style) { style_ = style; }
  ui::ButtonStyle GetStyle() const { return style_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  bool GetEnabled() const { return enabled_; }

 protected:
  gfx::Size CalculatePreferredSize() const override {
    return gfx::Size(static_cast<int>(GetText().size()) * Label::kCharWidth +
                         2 * kHorizontalPadding,
                     kHeight);
  }

 private:
  ui::ButtonStyle style_ = ui::ButtonStyle::kDefault;
  bool enabled_ = true;
};

}  // namespace views

#endif  // STANDIN_UI_VIEWS_CONTROLS_BUTTON_MD_TEXT_BUTTON_H_
