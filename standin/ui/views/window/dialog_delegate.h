// A dialog: its buttons and their labels, the margins around its contents,
// its modal type and title-area flags (from WidgetDelegate), and the
// callbacks that answer how it ended. Nothing is shown; tests read the
// set-up and end it through Accept(), Cancel() or the widget's
// CloseWithReason().
//
//   SetButtons(static_cast<int>(ui::mojom::DialogButton::kOk));
//   SetButtonLabel(ui::mojom::DialogButton::kOk, u"Done");
//   SetAcceptCallback(base::BindOnce(&Answer, true));
//   set_margins(gfx::Insets::TLBR(24, 26, 0, 26));
//
// Ending: the first of Accept(), Cancel() and a close of the widget runs
// one callback and no other ever runs. A close by the Cancel button or
// Escape runs the cancel callback, any other close the close callback.
//
// Threading: the UI thread.

#ifndef STANDIN_UI_VIEWS_WINDOW_DIALOG_DELEGATE_H_
#define STANDIN_UI_VIEWS_WINDOW_DIALOG_DELEGATE_H_

#include <map>
#include <memory>
#include <string>

#include "base/functional/callback.h"
#include "ui/base/mojom/dialog_button.mojom.h"
#include "ui/gfx/geometry/insets.h"
#include "ui/gfx/native_widget_types.h"
#include "ui/views/view.h"
#include "ui/views/widget/widget.h"
#include "ui/views/widget/widget_delegate.h"

namespace views {

class DialogDelegateView;

class DialogDelegate : public WidgetDelegate {
 public:
  DialogDelegate();
  ~DialogDelegate() override;

  // A dialog window's parameters: a window that deletes itself, over the
  // widget whose token is `parent` (null: none) and closed with it, with
  // `delegate`. `context` is kept for the platform's signature; the
  // stand-in has no screens.
  static Widget::InitParams GetDialogWidgetInitParams(WidgetDelegate* delegate,
                                                      gfx::NativeWindow context,
                                                      gfx::NativeWindow parent);
  // A window made from those parameters for `dialog`, which it owns from now
  // on. REQUIRES: `dialog` has no parent view.
  static Widget* CreateDialogWidget(std::unique_ptr<DialogDelegateView> dialog,
                                    gfx::NativeWindow context,
                                    gfx::NativeWindow parent);

  // A mask of ui::mojom::DialogButton bits; OK and Cancel by default.
  void SetButtons(int buttons) { buttons_ = buttons; }
  int buttons() const { return buttons_; }
  void SetButtonLabel(ui::mojom::DialogButton button, std::u16string label);
  // The label set for `button`, else the toolkit's "OK" or "Cancel".
  std::u16string GetDialogButtonLabel(ui::mojom::DialogButton button) const;

  const gfx::Insets& margins() const { return margins_; }
  void set_margins(const gfx::Insets& margins) { margins_ = margins; }

  void SetAcceptCallback(base::OnceClosure callback) {
    accept_callback_ = std::move(callback);
  }
  void SetCancelCallback(base::OnceClosure callback) {
    cancel_callback_ = std::move(callback);
  }
  void SetCloseCallback(base::OnceClosure callback) {
    close_callback_ = std::move(callback);
  }

  // The OK button: runs the accept callback, then closes the widget (reason
  // kAcceptButtonClicked). Nothing once the dialog has ended.
  void Accept();
  // The Cancel button: runs the cancel callback, then closes the widget
  // (reason kCancelButtonClicked). Nothing once the dialog has ended.
  void Cancel();
  // Whether one of the callbacks' moments has come (whether or not a
  // callback was set for it).
  bool has_ended() const { return ended_; }

  // WidgetDelegate:
  void WindowWillClose() override;

 private:
  // Marks the end and hands back `callback` to run; an empty one after the
  // end.
  base::OnceClosure End(base::OnceClosure& callback);
  // A button's end: its callback, then the widget's close for `reason`.
  void EndByButton(base::OnceClosure& callback, Widget::ClosedReason reason);

  int buttons_ = static_cast<int>(ui::mojom::DialogButton::kOk) |
                 static_cast<int>(ui::mojom::DialogButton::kCancel);
  std::map<ui::mojom::DialogButton, std::u16string> button_labels_;
  gfx::Insets margins_;
  base::OnceClosure accept_callback_;
  base::OnceClosure cancel_callback_;
  base::OnceClosure close_callback_;
  bool ended_ = false;
};

// A dialog that is its own contents view.
class DialogDelegateView : public DialogDelegate, public View {
  VIEWS_METADATA("DialogDelegateView", View)

 public:
  DialogDelegateView();
  ~DialogDelegateView() override;

  // Both bases name the widget; it is the same one.
  Widget* GetWidget() { return WidgetDelegate::GetWidget(); }
  const Widget* GetWidget() const { return WidgetDelegate::GetWidget(); }

  // WidgetDelegate:
  View* GetContentsView() override;
};

}  // namespace views

#endif  // STANDIN_UI_VIEWS_WINDOW_DIALOG_DELEGATE_H_
