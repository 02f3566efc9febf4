// A row-wide button of a menu or bubble: an icon and a title, highlighted
// while hovered.
//
//   auto* settings = page->AddChildView(std::make_unique<HoverButton>(
//       base::BindRepeating(&OpenSettings), icon, u"Manage"));
//
// Threading: the UI thread.

#ifndef STANDIN_UI_VIEWS_CONTROLS_BUTTON_HOVER_BUTTON_H_
#define STANDIN_UI_VIEWS_CONTROLS_BUTTON_HOVER_BUTTON_H_

#include <string>
#include <utility>

#include "ui/base/models/image_model.h"
#include "ui/views/controls/button/label_button.h"

class HoverButton : public views::LabelButton {
  VIEWS_METADATA("HoverButton", views::LabelButton)

 public:
  HoverButton(PressedCallback callback,
              const ui::ImageModel& icon,
              std::u16string text)
      : views::LabelButton(std::move(callback)) {
    SetText(text);
    SetImageModel(STATE_NORMAL, icon);
  }
};

#endif  // STANDIN_UI_VIEWS_CONTROLS_BUTTON_HOVER_BUTTON_H_
