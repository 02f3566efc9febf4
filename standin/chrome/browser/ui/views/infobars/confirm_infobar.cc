/*
 * Turns the user's clicks on a confirm infobar into calls on its delegate. For the buttons and the
 * link, the delegate's answer decides whether the infobar is removed; the close button always
 * removes it. RemoveSelf() comes last in each handler, since the infobar may be gone afterwards.
 */
#include "chrome/browser/ui/views/infobars/confirm_infobar.h"

#include <utility>

#include "base/check.h"
#include "chrome/browser/infobars/confirm_infobar_creator.h"

ConfirmInfoBar::ConfirmInfoBar(
    std::unique_ptr<infobars::ConfirmInfoBarDelegate> delegate)
    : infobars::InfoBar(std::move(delegate)) {}

ConfirmInfoBar::~ConfirmInfoBar() = default;

infobars::ConfirmInfoBarDelegate* ConfirmInfoBar::GetDelegate() const {
  return delegate()->AsConfirmInfoBarDelegate();
}

void ConfirmInfoBar::OkButtonPressed() {
  // Pressing a button the delegate doesn't show is a caller's error and stops the process.
  CHECK(buttons() & infobars::ConfirmInfoBarDelegate::BUTTON_OK);
  if (GetDelegate()->Accept()) {
    RemoveSelf();
  }
}

void ConfirmInfoBar::CancelButtonPressed() {
  CHECK(buttons() & infobars::ConfirmInfoBarDelegate::BUTTON_CANCEL);
  if (GetDelegate()->Cancel()) {
    RemoveSelf();
  }
}

void ConfirmInfoBar::LinkClicked() {
  if (delegate()->LinkClicked(WindowOpenDisposition::CURRENT_TAB)) {
    RemoveSelf();
  }
}

void ConfirmInfoBar::CloseButtonPressed() {
  delegate()->InfoBarDismissed();
  RemoveSelf();
}

std::unique_ptr<infobars::InfoBar> CreateConfirmInfoBar(
    std::unique_ptr<infobars::ConfirmInfoBarDelegate> delegate) {
  return std::make_unique<ConfirmInfoBar>(std::move(delegate));
}
