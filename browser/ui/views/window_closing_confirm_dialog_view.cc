/*
 * Asks whether to close a window with several tabs and reports the answer through a callback.
 * Show() makes the dialog and its widget, and the constructor lays out header, body and checkbox.
 * The two buttons only note the answer in a flag. The closing callback then stores the checkbox's
 * choice and runs the caller's callback with that flag, so both happen in one place however the
 * dialog was closed.
 */
#include "browser/ui/views/window_closing_confirm_dialog_view.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/check.h"
#include "base/functional/bind.h"
#include "base/strings/string_number_conversions.h"
#include "base/strings/utf_string_conversions.h"
#include "browser/ui/views/window_closing_confirm_dialog_resources.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_window.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "components/constants/pref_names.h"
#include "components/constrained_window/constrained_window_views.h"
#include "components/prefs/pref_service.h"
#include "ui/base/l10n/l10n_util.h"
#include "ui/base/mojom/ui_base_types.mojom.h"
#include "ui/gfx/font.h"
#include "ui/gfx/font_list.h"
#include "ui/gfx/geometry/insets.h"
#include "ui/views/controls/label.h"
#include "ui/views/controls/styled_label.h"
#include "ui/views/layout/box_layout.h"

namespace {

// Derive() takes a change in size, not a size: with a default of 12, asking for 14 passes 2.
gfx::FontList FontOf(int size, gfx::Font::Weight weight) {
  const gfx::FontList& base_font = views::Label::GetDefaultFontList();
  return base_font.Derive(size - base_font.GetFontSize(), gfx::Font::NORMAL,
                          weight);
}

views::StyledLabel::RangeStyleInfo StyleOf(gfx::Font::Weight weight) {
  views::StyledLabel::RangeStyleInfo style;
  style.custom_font =
      FontOf(WindowClosingConfirmDialogView::kTextFontSize, weight);
  return style;
}

}  // namespace

// static
views::Widget* WindowClosingConfirmDialogView::Show(
    Browser* browser,
    base::OnceCallback<void(bool)> response_callback) {
  CHECK(browser);
  // A browser may have no window, in which case the dialog gets a null parent.
  views::Widget* widget = constrained_window::CreateBrowserModalDialogViews(
      std::make_unique<WindowClosingConfirmDialogView>(
          browser, std::move(response_callback)),
      browser->window() ? browser->window()->GetNativeWindow() : nullptr);
  widget->Show();
  return widget;
}

// The preferences are those of the original profile, so a choice made in a private window lands in
// the regular profile.
WindowClosingConfirmDialogView::WindowClosingConfirmDialogView(
    Browser* browser,
    base::OnceCallback<void(bool)> response_callback)
    : browser_(browser),
      response_callback_(std::move(response_callback)),
      prefs_(browser->profile()->GetOriginalProfile()->GetPrefs()) {
  // Caught here, because an empty callback would otherwise fail only when the dialog closes.
  CHECK(response_callback_);
  SetModalType(ui::mojom::ModalType::kWindow);
  SetShowTitle(false);
  SetShowCloseButton(false);
  SetButtonLabel(ui::mojom::DialogButton::kOk,
                 l10n_util::GetStringUTF16(
                     IDS_PELVA_WINDOW_CLOSING_CONFIRM_DIALOG_OK_BUTTON));
  SetButtonLabel(ui::mojom::DialogButton::kCancel,
                 l10n_util::GetStringUTF16(
                     IDS_PELVA_WINDOW_CLOSING_CONFIRM_DIALOG_CANCEL_BUTTON));

  // The dialog owns these callbacks, so they never outlive it.
  RegisterWindowClosingCallback(base::BindOnce(
      &WindowClosingConfirmDialogView::OnClosing, base::Unretained(this)));
  // Accepting and cancelling just set the flag; OnClosing() is what passes it on.
  SetAcceptCallback(base::BindOnce(
      [](WindowClosingConfirmDialogView* view) { view->close_window_ = true; },
      base::Unretained(this)));
  SetCancelCallback(base::BindOnce(
      [](WindowClosingConfirmDialogView* view) { view->close_window_ = false; },
      base::Unretained(this)));

  auto* layout = SetLayoutManager(std::make_unique<views::BoxLayout>(
      views::BoxLayout::Orientation::kVertical,
      gfx::Insets::TLBR(32, 24, 26, 24), 16));
  layout->set_cross_axis_alignment(
      views::BoxLayout::CrossAxisAlignment::kStretch);

  auto* header = AddChildView(std::make_unique<views::Label>(
      l10n_util::GetStringUTF16(
          IDS_PELVA_WINDOW_CLOSING_CONFIRM_DIALOG_HEADER)));
  header->SetFontList(FontOf(kHeaderFontSize, gfx::Font::Weight::SEMIBOLD));
  header->SetHorizontalAlignment(views::HorizontalAlignment::kLeft);

  // The phrase is measured with the digits the text shows: a locale's
  // grouping ("1,000") would make the range longer than what it covers.
  const std::u16string count =
      base::UTF8ToUTF16(
          base::NumberToString(browser->tab_strip_model()->count()));
  // The phrase is formatted apart from the body only to learn its length, so a translation has to
  // word it the same in both messages.
  const std::u16string phrase = l10n_util::GetStringFUTF16(
      IDS_PELVA_WINDOW_CLOSING_CONFIRM_DIALOG_TAB_COUNT, count);
  std::vector<size_t> offsets;
  const std::u16string text = l10n_util::GetStringFUTF16(
      IDS_PELVA_WINDOW_CLOSING_CONFIRM_DIALOG_BODY, {count}, &offsets);
  // A translation without the placeholder yields no offset, and the phrase then counts from the
  // start. The clamps keep both ends inside the text.
  const size_t offset =
      std::min(offsets.empty() ? size_t{0} : offsets[0], text.size());
  // With a text of 40 characters, the count at 9 and a phrase of 7, semibold covers 9 to 16 and
  // the normal weight covers 0 to 9 and 16 to 40.
  const size_t phrase_end = std::min(offset + phrase.size(), text.size());

  auto* body = AddChildView(std::make_unique<views::StyledLabel>());
  body->SetText(text);
  body->AddStyleRange(gfx::Range{offset, phrase_end},
                      StyleOf(gfx::Font::Weight::SEMIBOLD));
  body->AddStyleRange(gfx::Range{phrase_end, text.size()},
                      StyleOf(gfx::Font::Weight::NORMAL));
  if (offset != 0) {
    body->AddStyleRange(gfx::Range{0, offset},
                        StyleOf(gfx::Font::Weight::NORMAL));
  }
  // Fixes the width, so that a longer text wraps into more lines.
  body->SizeToFit(kBodyWidth);
  body->SetHorizontalAlignment(views::HorizontalAlignment::kLeft);

  dont_ask_again_checkbox_ =
      AddChildView(std::make_unique<pelva::DontAskAgainCheckbox>(
          l10n_util::GetStringUTF16(
              IDS_PELVA_WINDOW_CLOSING_CONFIRM_DIALOG_DONT_ASK_AGAIN)));
  dont_ask_again_checkbox_->SetFontList(
      FontOf(kTextFontSize, gfx::Font::Weight::NORMAL));
}

WindowClosingConfirmDialogView::~WindowClosingConfirmDialogView() = default;

void WindowClosingConfirmDialogView::OnClosing() {
  // Written on every close, whatever the answer.
  prefs_->SetBoolean(kEnableWindowClosingConfirm,
                     !dont_ask_again_checkbox_->GetChecked());
  // Running uses the callback up, so the caller hears exactly one answer.
  std::move(response_callback_).Run(close_window_);
}
