/*
 * Builds a window-modal dialog with one wrapped message and turns however it ends into a single
 * true or false. The accept and cancel callbacks lead straight to Answer(), while the close
 * callback goes through OnClosed(), which stays silent once an answer has been given.
 */
#include "browser/ui/views/obsolete_system_confirm_dialog_view.h"

#include <memory>
#include <utility>

#include "base/check.h"
#include "base/functional/bind.h"
#include "browser/ui/views/obsolete_system_confirm_dialog_resources.h"
#include "ui/base/l10n/l10n_util.h"
#include "ui/base/mojom/ui_base_types.mojom.h"
#include "ui/gfx/font.h"
#include "ui/gfx/geometry/insets.h"
#include "ui/views/controls/label.h"

ObsoleteSystemConfirmDialogView::ObsoleteSystemConfirmDialogView(
    base::OnceCallback<void(bool)> callback)
    : callback_(std::move(callback)) {
  CHECK(callback_);
  SetModalType(ui::mojom::ModalType::kWindow);
  SetShowCloseButton(false);
  SetUseDefaultFillLayout(true);

  // The dialog owns these callbacks, so they never outlive it.
  SetAcceptCallback(base::BindOnce(&ObsoleteSystemConfirmDialogView::Answer,
                                   base::Unretained(this), true));
  SetCancelCallback(base::BindOnce(&ObsoleteSystemConfirmDialogView::Answer,
                                   base::Unretained(this), false));
  SetCloseCallback(base::BindOnce(&ObsoleteSystemConfirmDialogView::OnClosed,
                                  base::Unretained(this)));

  set_margins(gfx::Insets::TLBR(20, 30, 20, 30));

  auto* message =
      AddChildView(std::make_unique<views::Label>(l10n_util::GetStringUTF16(
          IDS_PELVA_OBSOLETE_SYSTEM_CONFIRM_DIALOG_TEXT)));
  message->SetMultiLine(true);
  message->SetMaximumWidth(kMessageMaxWidth);
  const gfx::FontList& base_font = views::Label::GetDefaultFontList();
  // Derive() takes a change in size, not a size: from a default of 12 it is passed 14 - 12 = 2.
  message->SetFontList(
      base_font.Derive(kMessageFontSize - base_font.GetFontSize(),
                       gfx::Font::NORMAL, gfx::Font::Weight::SEMIBOLD));
  message->SetHorizontalAlignment(views::HorizontalAlignment::kLeft);
}

ObsoleteSystemConfirmDialogView::~ObsoleteSystemConfirmDialogView() = default;

void ObsoleteSystemConfirmDialogView::Answer(bool accepted) {
  CHECK(callback_);
  // Running the moved callback leaves callback_ null, even while it runs. OnClosed() relies on
  // this to tell whether an answer was given, and a second Answer() would fail the check above.
  std::move(callback_).Run(accepted);
}

void ObsoleteSystemConfirmDialogView::OnClosed() {
  if (callback_) {
    Answer(false);
  }
}
