/*
 * Builds a dialog's window and sees that a dialog runs at most one callback, however it ends.
 * Accept() and Cancel() run theirs first and then close the widget, which calls WindowWillClose();
 * any other close starts there. Both paths go through End(), whose flag lets only the first one
 * have a callback.
 */
#include "ui/views/window/dialog_delegate.h"

#include <utility>

#include "base/check.h"
#include "ui/base/l10n/l10n_util.h"
#include "ui/strings/grit/ui_strings.h"
#include "ui/views/widget/widget.h"

namespace views {

DialogDelegate::DialogDelegate() = default;
DialogDelegate::~DialogDelegate() = default;

// static
Widget::InitParams DialogDelegate::GetDialogWidgetInitParams(
    WidgetDelegate* delegate,
    gfx::NativeWindow context,
    gfx::NativeWindow parent) {
  Widget::InitParams params(Widget::InitParams::TYPE_WINDOW);
  params.parent = parent;
  params.delegate = delegate;
  return params;
}

// static
Widget* DialogDelegate::CreateDialogWidget(
    std::unique_ptr<DialogDelegateView> dialog,
    gfx::NativeWindow context,
    gfx::NativeWindow parent) {
  // A dialog with a parent view would have two owners, that parent and the new widget's tree.
  CHECK(dialog && !dialog->parent());
  // The widget's root view takes the unparented contents view.
  return new Widget(
      GetDialogWidgetInitParams(dialog.release(), context, parent));
}

void DialogDelegate::SetButtonLabel(ui::mojom::DialogButton button,
                                    std::u16string label) {
  button_labels_[button] = std::move(label);
}

std::u16string DialogDelegate::GetDialogButtonLabel(
    ui::mojom::DialogButton button) const {
  auto it = button_labels_.find(button);
  // A label set to an empty string counts as set, so the default is not used.
  if (it != button_labels_.end()) {
    return it->second;
  }
  switch (button) {
    case ui::mojom::DialogButton::kOk:
      return l10n_util::GetStringUTF16(IDS_APP_OK);
    case ui::mojom::DialogButton::kCancel:
      return l10n_util::GetStringUTF16(IDS_APP_CANCEL);
    case ui::mojom::DialogButton::kNone:
      break;
  }
  return std::u16string();
}

base::OnceClosure DialogDelegate::End(base::OnceClosure& callback) {
  if (ended_) {
    return base::OnceClosure();
  }
  // Set even if no callback was given, and before the caller runs one, so a callback that calls
  // Cancel() starts no second end.
  ended_ = true;
  return std::move(callback);
}

void DialogDelegate::Accept() {
  EndByButton(accept_callback_, Widget::ClosedReason::kAcceptButtonClicked);
}

void DialogDelegate::Cancel() {
  EndByButton(cancel_callback_, Widget::ClosedReason::kCancelButtonClicked);
}

void DialogDelegate::EndByButton(base::OnceClosure& callback,
                                 Widget::ClosedReason reason) {
  // End() would only withhold the callback; this also stops a second request to close.
  if (ended_) {
    return;
  }
  if (base::OnceClosure run = End(callback)) {
    std::move(run).Run();
  }
  if (Widget* widget = GetWidget()) {
    widget->CloseWithReason(reason);
  }
}

void DialogDelegate::WindowWillClose() {
  const Widget* widget = GetWidget();
  const Widget::ClosedReason reason =
      widget ? widget->closed_reason() : Widget::ClosedReason::kUnspecified;
  // Escape takes the cancel callback, lost focus the close one. After Accept() or Cancel() the
  // choice has no effect, as End() returns an empty closure.
  const bool cancels = reason == Widget::ClosedReason::kCancelButtonClicked ||
                       reason == Widget::ClosedReason::kEscKeyPressed;
  if (base::OnceClosure callback =
          End(cancels ? cancel_callback_ : close_callback_)) {
    std::move(callback).Run();
  }
}

DialogDelegateView::DialogDelegateView() {
  SetAccessibleRole(ax::mojom::Role::kDialog);
}

DialogDelegateView::~DialogDelegateView() = default;

View* DialogDelegateView::GetContentsView() {
  return this;
}

}  // namespace views
