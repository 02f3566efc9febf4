// A dialog's contents view with the dialog's buttons, their labels and the
// margins around the contents. Nothing is shown; tests read the set-up.
//
//   SetButtons(static_cast<int>(ui::mojom::DialogButton::kOk));
//   SetButtonLabel(ui::mojom::DialogButton::kOk, u"Done");
//   set_margins(gfx::Insets::TLBR(24, 26, 0, 26));
//
// Threading: the UI thread.

#ifndef STANDIN_UI_VIEWS_WINDOW_DIALOG_DELEGATE_H_
#define STANDIN_UI_VIEWS_WINDOW_DIALOG_DELEGATE_H_

#include <map>
#include <string>

#include "ui/base/mojom/dialog_button.mojom.h"
#include "ui/gfx/geometry/insets.h"
#include "ui/views/view.h"

namespace views {

class DialogDelegateView : public View {
  VIEWS_METADATA("DialogDelegateView", View)

 public:
  DialogDelegateView();
  ~DialogDelegateView() override;

  // A mask of ui::mojom::DialogButton bits; OK and Cancel by default.
  void SetButtons(int buttons) { buttons_ = buttons; }
  int buttons() const { return buttons_; }
  void SetButtonLabel(ui::mojom::DialogButton button, std::u16string label);
  // The label set for `button`; empty when none was set.
  std::u16string GetDialogButtonLabel(ui::mojom::DialogButton button) const;

  const gfx::Insets& margins() const { return margins_; }
  void set_margins(const gfx::Insets& margins) { margins_ = margins; }

 private:
  int buttons_ = static_cast<int>(ui::mojom::DialogButton::kOk) |
                 static_cast<int>(ui::mojom::DialogButton::kCancel);
  std::map<ui::mojom::DialogButton, std::u16string> button_labels_;
  gfx::Insets margins_;
};

}  // namespace views

#endif  // STANDIN_UI_VIEWS_WINDOW_DIALOG_DELEGATE_H_
