// Asks, before a window of several tabs closes, whether to close it, and
// offers not to ask again. The browser view shows it and keeps its own
// pending flag; the callback gets the answer once, when the dialog's window
// closes (true = close; anything but Cancel or Escape answers true), and
// every close writes "pelva.enable_window_closing_confirm" of the regular
// profile behind the window's to the opposite of the box.
//
//   WindowClosingConfirmDialogView::Show(
//       browser, base::BindOnce(&BrowserView::OnAnswer, weak_this));
//
// Threading: the UI thread.

#ifndef BROWSER_UI_VIEWS_WINDOW_CLOSING_CONFIRM_DIALOG_VIEW_H_
#define BROWSER_UI_VIEWS_WINDOW_CLOSING_CONFIRM_DIALOG_VIEW_H_

#include "base/functional/callback.h"
#include "base/memory/raw_ptr.h"
#include "ui/views/controls/button/checkbox.h"
#include "ui/views/window/dialog_delegate.h"

class Browser;
class PrefService;

// The permission prompt has a box of the same name: this one keeps to a
// namespace of its own, so the two classes never clash in one binary.
namespace pelva {

class DontAskAgainCheckbox : public views::Checkbox {
  VIEWS_METADATA_DECLARED_IN(
      "DontAskAgainCheckbox",
      "pelva/browser/ui/views/window_closing_confirm_dialog_view",
      views::Checkbox)

 public:
  using views::Checkbox::Checkbox;
};

}  // namespace pelva

class WindowClosingConfirmDialogView : public views::DialogDelegateView {
  VIEWS_METADATA_DECLARED_IN(
      "WindowClosingConfirmDialogView",
      "pelva/browser/ui/views/window_closing_confirm_dialog_view",
      views::DialogDelegateView)

 public:
  static constexpr int kBodyWidth = 389;
  static constexpr int kHeaderFontSize = 15;
  static constexpr int kTextFontSize = 14;

  // Shows the dialog over `browser`'s window and returns its widget, which
  // owns it. REQUIRES: `browser`, `response_callback`; `browser` outlives the
  // dialog (its window's going closes it).
  static views::Widget* Show(Browser* browser,
                   base::OnceCallback<void(bool)> response_callback);

  WindowClosingConfirmDialogView(
      Browser* browser,
      base::OnceCallback<void(bool)> response_callback);
  WindowClosingConfirmDialogView(const WindowClosingConfirmDialogView&) =
      delete;
  WindowClosingConfirmDialogView& operator=(
      const WindowClosingConfirmDialogView&) = delete;
  ~WindowClosingConfirmDialogView() override;

  pelva::DontAskAgainCheckbox* dont_ask_again_checkbox() {
    return dont_ask_again_checkbox_;
  }

 private:
  void OnClosing();

  bool close_window_ = true;
  raw_ptr<Browser> browser_;
  base::OnceCallback<void(bool)> response_callback_;
  raw_ptr<PrefService> prefs_;
  raw_ptr<pelva::DontAskAgainCheckbox> dont_ask_again_checkbox_ = nullptr;
};

#endif  // BROWSER_UI_VIEWS_WINDOW_CLOSING_CONFIRM_DIALOG_VIEW_H_
