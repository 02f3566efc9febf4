/*
 * Assembles the relaunch dialog entirely in its constructor, and Show() wraps it in a window-modal
 * widget over the parent. Pressing the accept button runs a callback that ends in the virtual
 * OnAccept(), which here asks the browser to restart.
 */
#include "chrome/browser/ui/views/update_recommended_message_box.h"

#include <memory>

#include "base/functional/bind.h"
#include "chrome/browser/lifetime/application_lifetime.h"
#include "chrome/grit/generated_resources.h"
#include "components/constrained_window/constrained_window_views.h"
#include "ui/base/l10n/l10n_util.h"
#include "ui/base/mojom/ui_base_types.mojom.h"
#include "ui/views/controls/label.h"
#include "ui/views/widget/widget.h"

// static
views::Widget* UpdateRecommendedMessageBox::Show(gfx::NativeWindow parent) {
  views::Widget* widget = constrained_window::CreateBrowserModalDialogViews(
      std::make_unique<UpdateRecommendedMessageBox>(), parent);
  // Creating the widget does not display it, so this call is needed.
  widget->Show();
  return widget;
}

UpdateRecommendedMessageBox::UpdateRecommendedMessageBox() {
  SetModalType(ui::mojom::ModalType::kWindow);
  SetTitle(l10n_util::GetStringUTF16(IDS_UPDATE_RECOMMENDED_DIALOG_TITLE));
  // Only the accept button gets a callback here; the cancel button gets just a label.
  SetButtonLabel(ui::mojom::DialogButton::kOk,
                 l10n_util::GetStringUTF16(IDS_RELAUNCH_AND_UPDATE));
  SetButtonLabel(ui::mojom::DialogButton::kCancel,
                 l10n_util::GetStringUTF16(IDS_NOT_NOW));
  // Called through the dialog, which owns the callback.
  SetAcceptCallback(base::BindOnce(
      [](UpdateRecommendedMessageBox* box) { box->OnAccept(); },
      base::Unretained(this)));
  SetUseDefaultFillLayout(true);
  auto* message = AddChildView(std::make_unique<views::Label>(
      l10n_util::GetStringFUTF16(IDS_UPDATE_RECOMMENDED,
                                 l10n_util::GetStringUTF16(IDS_PRODUCT_NAME))));
  // Wrapping is turned on first because the maximum width is a setting for multi-line labels.
  message->SetMultiLine(true);
  message->SetMaximumWidth(kMessageWidth);
}

UpdateRecommendedMessageBox::~UpdateRecommendedMessageBox() = default;

// Reached by virtual call, so a subclass's version runs even though the base constructor bound the
// callback. That callback discards the result.
bool UpdateRecommendedMessageBox::OnAccept() {
  chrome::AttemptRestart();
  return true;
}
