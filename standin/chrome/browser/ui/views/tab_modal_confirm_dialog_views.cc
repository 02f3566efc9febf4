/*
 * Shows a confirm dialog over one tab, with texts, buttons and outcomes supplied by a delegate.
 * Create() hands the dialog to the tab's web-modal support and returns a borrowed pointer. The
 * constructor reads the delegate's texts once and routes accept, cancel and close to it, while
 * ClickLink() reports to it directly and then closes the widget.
 */
#include "base/functional/bind.h"
#include "chrome/browser/ui/tab_modal_confirm_dialog.h"
#include "components/constrained_window/constrained_window_views.h"
#include "ui/base/mojom/ui_base_types.mojom.h"

// static
TabModalConfirmDialog* TabModalConfirmDialog::Create(
    std::unique_ptr<TabModalConfirmDialogDelegate> delegate,
    content::WebContents* contents) {
  CHECK(delegate && contents);
  std::unique_ptr<TabModalConfirmDialog> owned(
      new TabModalConfirmDialog(std::move(delegate)));
  // Taken before the move below empties `owned`. The caller must not delete it.
  TabModalConfirmDialog* dialog = owned.get();
  constrained_window::ShowWebModalDialogViews(std::move(owned), contents);
  return dialog;
}

// static
std::vector<TabModalConfirmDialog*> TabModalConfirmDialog::GetDialogsForTesting(
    content::WebContents* contents) {
  std::vector<TabModalConfirmDialog*> dialogs;
  for (views::DialogDelegateView* dialog :
       constrained_window::GetWebModalDialogsForTesting(contents)) {
    // Web-modal dialogs of other kinds give null here and are left out.
    if (auto* confirm = dynamic_cast<TabModalConfirmDialog*>(dialog)) {
      dialogs.push_back(confirm);
    }
  }
  return dialogs;
}

TabModalConfirmDialog::TabModalConfirmDialog(
    std::unique_ptr<TabModalConfirmDialogDelegate> delegate)
    : delegate_(std::move(delegate)) {
  SetModalType(ui::mojom::ModalType::kChild);
  SetTitle(delegate_->GetTitle());
  SetButtons(delegate_->GetDialogButtons());
  SetButtonLabel(ui::mojom::DialogButton::kOk,
                 delegate_->GetAcceptButtonTitle());
  SetButtonLabel(ui::mojom::DialogButton::kCancel,
                 delegate_->GetCancelButtonTitle());
  // The dialog owns the delegate and also holds these callbacks, so the raw pointer stays valid
  // while the dialog can run them.
  auto* confirm = delegate_.get();
  SetAcceptCallback(base::BindOnce(&TabModalConfirmDialogDelegate::Accept,
                                   base::Unretained(confirm)));
  SetCancelCallback(base::BindOnce(&TabModalConfirmDialogDelegate::Cancel,
                                   base::Unretained(confirm)));
  SetCloseCallback(base::BindOnce(&TabModalConfirmDialogDelegate::Close,
                                  base::Unretained(confirm)));
}

TabModalConfirmDialog::~TabModalConfirmDialog() = default;

void TabModalConfirmDialog::ClickLink(WindowOpenDisposition disposition) {
  // A click that comes after an accept, for example, is dropped, so the delegate is not told of a
  // second ending.
  if (has_ended() || delegate_->has_ended()) {
    return;
  }
  delegate_->LinkClicked(disposition);
  if (views::Widget* widget = GetWidget()) {
    widget->Close();
  }
}
