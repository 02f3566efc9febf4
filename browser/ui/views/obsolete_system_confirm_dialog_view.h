// Asks the user to confirm going on with a system that will soon no longer
// be supported. The warning that opens it over the active window passes a
// callback, which gets the answer once: true when accepted, false when
// cancelled (the Cancel button or Escape) or closed any other way.
//
//   constrained_window::CreateBrowserModalDialogViews(
//       std::make_unique<ObsoleteSystemConfirmDialogView>(
//           base::BindOnce(&OnConfirmed)),
//       parent)->Show();
//
// Threading: the UI thread.

#ifndef BROWSER_UI_VIEWS_OBSOLETE_SYSTEM_CONFIRM_DIALOG_VIEW_H_
#define BROWSER_UI_VIEWS_OBSOLETE_SYSTEM_CONFIRM_DIALOG_VIEW_H_

#include "base/functional/callback.h"
#include "ui/views/window/dialog_delegate.h"

class ObsoleteSystemConfirmDialogView : public views::DialogDelegateView {
  VIEWS_METADATA_DECLARED_IN(
      "ObsoleteSystemConfirmDialogView",
      "pelva/browser/ui/views/obsolete_system_confirm_dialog_view",
      views::DialogDelegateView)

 public:
  static constexpr int kMessageMaxWidth = 330;
  static constexpr int kMessageFontSize = 14;

  // REQUIRES: `callback`.
  explicit ObsoleteSystemConfirmDialogView(
      base::OnceCallback<void(bool)> callback);
  ObsoleteSystemConfirmDialogView(const ObsoleteSystemConfirmDialogView&) =
      delete;
  ObsoleteSystemConfirmDialogView& operator=(
      const ObsoleteSystemConfirmDialogView&) = delete;
  ~ObsoleteSystemConfirmDialogView() override;

 private:
  // Runs the callback with `accepted` and drops it. REQUIRES: it is held.
  void Answer(bool accepted);
  // A close that is neither accept nor cancel answers false, unless the
  // callback is already spent.
  void OnClosed();

  base::OnceCallback<void(bool)> callback_;
};

#endif  // BROWSER_UI_VIEWS_OBSOLETE_SYSTEM_CONFIRM_DIALOG_VIEW_H_
