// The buttons of a dialog, as bits of a mask.
//
//   dialog->SetButtons(static_cast<int>(ui::mojom::DialogButton::kOk));
//
// Plain values.

#ifndef STANDIN_UI_BASE_MOJOM_DIALOG_BUTTON_MOJOM_H_
#define STANDIN_UI_BASE_MOJOM_DIALOG_BUTTON_MOJOM_H_

namespace ui::mojom {

enum class DialogButton : int {
  kNone = 0,
  kOk = 1,
  kCancel = 2,
};

}  // namespace ui::mojom

#endif  // STANDIN_UI_BASE_MOJOM_DIALOG_BUTTON_MOJOM_H_
