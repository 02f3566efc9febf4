#include "browser/ui/views/infobars/pelva_confirm_infobar.h"

#include <utility>

#include "base/check.h"

PelvaConfirmInfoBar::PelvaConfirmInfoBar(
    std::unique_ptr<PelvaConfirmInfoBarDelegate> delegate)
    : infobars::InfoBar(std::move(delegate)) {}

PelvaConfirmInfoBar::~PelvaConfirmInfoBar() = default;

PelvaConfirmInfoBarDelegate* PelvaConfirmInfoBar::GetDelegate() const {
  return static_cast<PelvaConfirmInfoBarDelegate*>(delegate());
}

void PelvaConfirmInfoBar::OkButtonPressed() {
  CHECK(GetDelegate()->GetButtons() &
        infobars::ConfirmInfoBarDelegate::BUTTON_OK);
  if (GetDelegate()->Accept() && owner()) {
    RemoveSelf();
  }
}

void PelvaConfirmInfoBar::CancelButtonPressed() {
  CHECK(GetDelegate()->GetButtons() &
        infobars::ConfirmInfoBarDelegate::BUTTON_CANCEL);
  if (GetDelegate()->Cancel() && owner()) {
    RemoveSelf();
  }
}

void PelvaConfirmInfoBar::CheckboxPressed(bool checked) {
  CHECK(GetDelegate()->OffersCheckbox());
  GetDelegate()->OnCheckboxToggled(checked);
}

void PelvaConfirmInfoBar::CloseButtonPressed() {
  if (GetDelegate()->HandleCloseRequest()) {
    return;
  }
  GetDelegate()->InfoBarDismissed();
  if (owner()) {
    RemoveSelf();
  }
}
