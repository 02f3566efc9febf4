/*
 * Supplies the default texts and buttons of a confirmation dialog and makes sure only one ending
 * takes effect. Accept, cancel, close and link click all pass through End(), and the one that
 * comes first runs its own step.
 */
#include "chrome/browser/ui/tab_modal_confirm_dialog_delegate.h"

#include "ui/base/l10n/l10n_util.h"
#include "ui/strings/grit/ui_strings.h"

TabModalConfirmDialogDelegate::TabModalConfirmDialogDelegate(
    content::WebContents* contents)
    : contents_(contents) {}

TabModalConfirmDialogDelegate::~TabModalConfirmDialogDelegate() = default;

int TabModalConfirmDialogDelegate::GetDialogButtons() const {
  return static_cast<int>(ui::mojom::DialogButton::kOk) |
         static_cast<int>(ui::mojom::DialogButton::kCancel);
}

std::u16string TabModalConfirmDialogDelegate::GetAcceptButtonTitle() {
  return l10n_util::GetStringUTF16(IDS_APP_OK);
}

std::u16string TabModalConfirmDialogDelegate::GetCancelButtonTitle() {
  return l10n_util::GetStringUTF16(IDS_APP_CANCEL);
}

std::u16string TabModalConfirmDialogDelegate::GetLinkText() const {
  return std::u16string();
}

bool TabModalConfirmDialogDelegate::End() {
  if (ended_) {
    return false;
  }
  // Set before the caller runs its step, so a step that closes the dialog re-enters Close() and
  // finds the dialog already ended: after Accept(), OnClosed() does not run.
  ended_ = true;
  return true;
}

void TabModalConfirmDialogDelegate::Accept() {
  if (End()) {
    OnAccepted();
  }
}

void TabModalConfirmDialogDelegate::Cancel() {
  if (End()) {
    OnCanceled();
  }
}

void TabModalConfirmDialogDelegate::Close() {
  if (End()) {
    OnClosed();
  }
}

void TabModalConfirmDialogDelegate::LinkClicked(
    WindowOpenDisposition disposition) {
  if (End()) {
    OnLinkClicked(disposition);
  }
}
