// Shows a TabModalConfirmDialogDelegate as a dialog modal to its tab; the
// dialog owns the delegate and closes with the tab.
//
//   TabModalConfirmDialog* dialog =
//       TabModalConfirmDialog::Create(std::move(delegate), contents);
//   TabModalConfirmDialog::GetDialogsForTesting(contents);  // {dialog}
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_TAB_MODAL_CONFIRM_DIALOG_H_
#define STANDIN_CHROME_BROWSER_UI_TAB_MODAL_CONFIRM_DIALOG_H_

#include <memory>
#include <vector>

#include "chrome/browser/ui/tab_modal_confirm_dialog_delegate.h"
#include "ui/views/window/dialog_delegate.h"

namespace content {
class WebContents;
}

class TabModalConfirmDialog : public views::DialogDelegateView {
  VIEWS_METADATA("TabModalConfirmDialog", views::DialogDelegateView)

 public:
  // REQUIRES: both given.
  static TabModalConfirmDialog* Create(
      std::unique_ptr<TabModalConfirmDialogDelegate> delegate,
      content::WebContents* contents);
  // The confirmation dialogs `contents` shows, oldest first.
  static std::vector<TabModalConfirmDialog*> GetDialogsForTesting(
      content::WebContents* contents);

  ~TabModalConfirmDialog() override;

  TabModalConfirmDialogDelegate* delegate() const { return delegate_.get(); }
  // The link, as the user clicks it: ends the dialog and closes it.
  void ClickLink(WindowOpenDisposition disposition);

 private:
  explicit TabModalConfirmDialog(
      std::unique_ptr<TabModalConfirmDialogDelegate> delegate);

  std::unique_ptr<TabModalConfirmDialogDelegate> delegate_;
};

#endif  // STANDIN_CHROME_BROWSER_UI_TAB_MODAL_CONFIRM_DIALOG_H_
