#include "ui/views/window/dialog_delegate.h"

#include <utility>

namespace views {

DialogDelegateView::DialogDelegateView() = default;
DialogDelegateView::~DialogDelegateView() = default;

void DialogDelegateView::SetButtonLabel(ui::mojom::DialogButton button,
                                        std::u16string label) {
  button_labels_[button] = std::move(label);
}

std::u16string DialogDelegateView::GetDialogButtonLabel(
    ui::mojom::DialogButton button) const {
  auto it = button_labels_.find(button);
  return it == button_labels_.end() ? std::u16string() : it->second;
}

}  // namespace views
