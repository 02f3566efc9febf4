// What a tab-modal confirmation dialog says and does: its texts, its
// buttons, an optional link, and the step run for the way it ended
// (accepted, cancelled, closed, or its link clicked, which also closes it).
// Each dialog ends once; later calls do nothing.
//
//   class AskDelegate : public TabModalConfirmDialogDelegate {
//     std::u16string GetTitle() override { return u"Title"; }
//     std::u16string GetDialogMessage() override { return u"Sure?"; }
//     void OnAccepted() override { DoIt(); }
//   };
//   TabModalConfirmDialog::Create(std::make_unique<AskDelegate>(contents),
//                                 contents);
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_TAB_MODAL_CONFIRM_DIALOG_DELEGATE_H_
#define STANDIN_CHROME_BROWSER_UI_TAB_MODAL_CONFIRM_DIALOG_DELEGATE_H_

#include <string>

#include "ui/base/mojom/dialog_button.mojom.h"
#include "ui/base/window_open_disposition.h"

namespace content {
class WebContents;
}

class TabModalConfirmDialogDelegate {
 public:
  // `contents` is the tab the dialog is modal to; it outlives the delegate.
  explicit TabModalConfirmDialogDelegate(content::WebContents* contents);
  TabModalConfirmDialogDelegate(const TabModalConfirmDialogDelegate&) = delete;
  TabModalConfirmDialogDelegate& operator=(
      const TabModalConfirmDialogDelegate&) = delete;
  virtual ~TabModalConfirmDialogDelegate();

  virtual std::u16string GetTitle() = 0;
  virtual std::u16string GetDialogMessage() = 0;
  // A mask of ui::mojom::DialogButton bits; OK and Cancel by default.
  virtual int GetDialogButtons() const;
  // The toolkit's "OK" and "Cancel" unless overridden.
  virtual std::u16string GetAcceptButtonTitle();
  virtual std::u16string GetCancelButtonTitle();
  // Empty: the dialog shows no link.
  virtual std::u16string GetLinkText() const;

  // The dialog's ways to end.
  void Accept();
  void Cancel();
  void Close();
  void LinkClicked(WindowOpenDisposition disposition);

  bool has_ended() const { return ended_; }
  content::WebContents* web_contents() const { return contents_; }

 protected:
  virtual void OnAccepted() {}
  virtual void OnCanceled() {}
  virtual void OnClosed() {}
  virtual void OnLinkClicked(WindowOpenDisposition disposition) {}

 private:
  // True the first time only.
  bool End();

  content::WebContents* const contents_;
  bool ended_ = false;
};

#endif  // STANDIN_CHROME_BROWSER_UI_TAB_MODAL_CONFIRM_DIALOG_DELEGATE_H_
