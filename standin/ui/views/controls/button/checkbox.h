// A labelled box the user ticks; the pressed callback runs after the state
// changed.
//
//   auto* box = parent->AddChildView(std::make_unique<views::Checkbox>(
//       label, base::BindRepeating(&OnPressed)));
//   box->PressForTesting();
//
// Threading: the UI thread.

#ifndef STANDIN_UI_VIEWS_CONTROLS_BUTTON_CHECKBOX_H_
#define STANDIN_UI_VIEWS_CONTROLS_BUTTON_CHECKBOX_H_

#include <string>

#include "base/functional/callback.h"
#include "ui/gfx/font_list.h"
#include "ui/views/view.h"

namespace views {

class Checkbox : public View {
  VIEWS_METADATA("Checkbox", View)

 public:
  explicit Checkbox(std::u16string label = std::u16string(),
                    base::RepeatingClosure pressed = base::RepeatingClosure());
  ~Checkbox() override;

  const std::u16string& GetText() const { return label_; }
  bool GetChecked() const { return checked_; }
  void SetChecked(bool checked) { checked_ = checked; }
  void SetCallback(base::RepeatingClosure pressed) {
    pressed_ = std::move(pressed);
  }
  // As the user's click: toggles, then runs the callback.
  void PressForTesting();

  // The font of the box's text; the labels' default until set.
  void SetFontList(const gfx::FontList& font_list) { font_list_ = font_list; }
  const gfx::FontList& font_list() const { return font_list_; }

 protected:
  gfx::Size CalculatePreferredSize() const override;

 private:
  std::u16string label_;
  base::RepeatingClosure pressed_;
  bool checked_ = false;
  gfx::FontList font_list_;
};

}  // namespace views

#endif  // STANDIN_UI_VIEWS_CONTROLS_BUTTON_CHECKBOX_H_
