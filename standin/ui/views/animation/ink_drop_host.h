// The ink drop of a button: the ripple a press shows and the highlight of
// hovering. Headless: it keeps its mode, opacities and base colour, and
// counts the times its drop was discarded to be rebuilt.
//
//   views::InkDrop::Get(button)->SetMode(views::InkDropHost::InkDropMode::ON);
//   views::InkDrop::Get(button)->SetVisibleOpacity(0.16f);
//
// Threading: the UI thread.

#ifndef STANDIN_UI_VIEWS_ANIMATION_INK_DROP_HOST_H_
#define STANDIN_UI_VIEWS_ANIMATION_INK_DROP_HOST_H_

#include "third_party/skia/include/core/SkColor.h"

namespace views {

class Button;

class InkDropHost {
 public:
  enum class InkDropMode { OFF, ON, ON_NO_GESTURE_HANDLER, ON_NO_ANIMATE };

  InkDropHost() = default;
  InkDropHost(const InkDropHost&) = delete;
  InkDropHost& operator=(const InkDropHost&) = delete;

  void SetMode(InkDropMode mode) { mode_ = mode; }
  InkDropMode GetMode() const { return mode_; }
  // Drops the current ink drop; the next one is built anew.
  void Reset() { ++resets_; }
  int resets() const { return resets_; }
  void SetVisibleOpacity(float opacity) { visible_opacity_ = opacity; }
  float GetVisibleOpacity() const { return visible_opacity_; }
  void SetHighlightOpacity(float opacity) { highlight_opacity_ = opacity; }
  float GetHighlightOpacity() const { return highlight_opacity_; }
  void SetBaseColor(SkColor color) { base_color_ = color; }
  SkColor GetBaseColor() const { return base_color_; }

 private:
  InkDropMode mode_ = InkDropMode::OFF;
  int resets_ = 0;
  float visible_opacity_ = 0.175f;
  float highlight_opacity_ = 0.0f;
  SkColor base_color_ = SK_ColorBLACK;
};

class InkDrop {
 public:
  // The button's ink drop.
  static InkDropHost* Get(Button* host);
};

}  // namespace views

#endif  // STANDIN_UI_VIEWS_ANIMATION_INK_DROP_HOST_H_
