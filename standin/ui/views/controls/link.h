// A label the user clicks, like a link on a page. The callback sees the
// click's event (its flags say where the user wants the page opened).
//
//   auto* link = parent->AddChildView(std::make_unique<views::Link>(text));
//   link->SetCallback(base::BindRepeating(&OnLinkClicked));
//   link->OnClickForTesting(ui::Event(ui::EF_COMMAND_DOWN));
//
// Threading: the UI thread.

#ifndef STANDIN_UI_VIEWS_CONTROLS_LINK_H_
#define STANDIN_UI_VIEWS_CONTROLS_LINK_H_

#include <string>
#include <utility>

#include "base/functional/callback.h"
#include "ui/events/event.h"
#include "ui/views/controls/label.h"

namespace views {

class Link : public Label {
  VIEWS_METADATA("Link", Label)

 public:
  using ClickedCallback = base::RepeatingCallback<void(const ui::Event&)>;

  explicit Link(std::u16string text = std::u16string(),
                int text_context = style::CONTEXT_LABEL,
                int text_style = style::STYLE_LINK)
      : Label(std::move(text), text_context, text_style) {
    SetFocusBehavior(FocusBehavior::ALWAYS);
  }

  void SetCallback(ClickedCallback callback) {
    callback_ = std::move(callback);
  }
  // As the user's click with `event`'s flags.
  void OnClickForTesting(const ui::Event& event) {
    if (callback_) {
      callback_.Run(event);
    }
  }

 private:
  ClickedCallback callback_;
};

}  // namespace views

#endif  // STANDIN_UI_VIEWS_CONTROLS_LINK_H_
