// An on/off switch. Its on-state thumb and track take explicit colours
// when given them, else the theme's.
//
//   toggle->SetIsOn(true);
//   toggle->SetTrackOnColor(accent);
//
// Threading: the UI thread.

#ifndef STANDIN_UI_VIEWS_CONTROLS_BUTTON_TOGGLE_BUTTON_H_
#define STANDIN_UI_VIEWS_CONTROLS_BUTTON_TOGGLE_BUTTON_H_

#include <optional>

#include "third_party/skia/include/core/SkColor.h"
#include "ui/views/controls/button/button.h"

namespace views {

class ToggleButton : public Button {
  VIEWS_METADATA("ToggleButton", Button)

 public:
  using Button::Button;

  // As the user's click: flips the switch, then runs the callback; a click
  // the button does not take does neither.
  void NotifyClick(const ui::Event& event) override {
    if (!IsTriggerableEvent(event)) {
      return;
    }
    is_on_ = !is_on_;
    Button::NotifyClick(event);
  }

  void SetIsOn(bool is_on) { is_on_ = is_on; }
  bool GetIsOn() const { return is_on_; }
  void SetThumbOnColor(SkColor color) { thumb_on_color_ = color; }
  std::optional<SkColor> GetThumbOnColor() const { return thumb_on_color_; }
  void SetTrackOnColor(SkColor color) { track_on_color_ = color; }
  std::optional<SkColor> GetTrackOnColor() const { return track_on_color_; }

 private:
  bool is_on_ = false;
  std::optional<SkColor> thumb_on_color_;
  std::optional<SkColor> track_on_color_;
};

}  // namespace views

#endif  // STANDIN_UI_VIEWS_CONTROLS_BUTTON_TOGGLE_BUTTON_H_
