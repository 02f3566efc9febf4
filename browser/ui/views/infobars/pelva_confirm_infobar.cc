/*
 * Builds the confirm infobar's child views from its delegate's answers, lays them out in one row
 * and passes the user's actions back to the delegate. The constructor creates only the parts the
 * delegate offers, apart from the label and the link, which are always there. Layout places icon,
 * label, buttons and checkbox from the left, and the link and close button at the right; label and
 * link share the width the rest leaves. The button, link and close handlers ask the delegate
 * first, and remove the infobar only if its answer allows that and a manager still owns it.
 */
#include "browser/ui/views/infobars/pelva_confirm_infobar.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/check.h"
#include "base/functional/bind.h"
#include "chrome/browser/ui/color/chrome_color_id.h"
#include "chrome/grit/generated_resources.h"
#include "components/vector_icons/vector_icons.h"
#include "ui/base/l10n/l10n_util.h"
#include "ui/base/window_open_disposition_utils.h"
#include "ui/color/color_provider.h"
#include "ui/events/event.h"
#include "ui/gfx/color_utils.h"
#include "ui/views/background.h"
#include "ui/views/controls/button/checkbox.h"
#include "ui/views/controls/button/image_button_factory.h"
#include "ui/views/controls/button/md_text_button.h"
#include "ui/views/controls/highlight_path_generator.h"
#include "ui/views/controls/image_view.h"
#include "ui/views/controls/label.h"
#include "ui/views/controls/link.h"
#include "ui/views/focus/external_focus_tracker.h"
#include "ui/views/layout/layout_provider.h"
#include "ui/views/view_class_properties.h"
#include "ui/views/widget/widget.h"

namespace {

using ConfirmDelegate = infobars::ConfirmInfoBarDelegate;

int RelatedButtonSpacing() {
  return views::LayoutProvider::Get()->GetDistanceMetric(
      views::DISTANCE_RELATED_BUTTON_HORIZONTAL);
}

}  // namespace

// The focus tracker starts without a focus manager, as the view is in no widget yet;
// PlatformSpecificShow() supplies one.
PelvaConfirmInfoBar::PelvaConfirmInfoBar(
    std::unique_ptr<PelvaConfirmInfoBarDelegate> delegate)
    : InfoBarView(std::move(delegate)),
      focus_tracker_(
          std::make_unique<views::ExternalFocusTracker>(this, nullptr)) {
  PelvaConfirmInfoBarDelegate* const confirm = GetDelegate();

  const ui::ImageModel icon = confirm->GetIcon();
  if (!icon.IsEmpty()) {
    icon_ = AddChildView(std::make_unique<views::ImageView>());
    icon_->SetImage(icon);
    icon_->SizeToPreferredSize();
    icon_->SetProperty(views::kMarginsKey, GetLabelMargins());
  }

  label_ = AddChildView(std::make_unique<views::Label>(
      confirm->GetMessageText(), views::style::CONTEXT_LABEL,
      views::style::STYLE_PRIMARY));
  label_->SetHorizontalAlignment(views::HorizontalAlignment::kLeft);
  label_->SetMultiLine(false);
  label_->SetElideBehavior(confirm->GetMessageElideBehavior());
  label_->SetProperty(views::kMarginsKey, GetLabelMargins());
  label_->SizeToPreferredSize();

  const int buttons = confirm->GetButtons();
  // Both buttons bind through a weak pointer, so a press that arrives after the infobar is gone
  // does nothing. The size is fixed here because Layout() reads width() and height() and does not
  // measure the buttons.
  const auto make_button = [&](ConfirmDelegate::InfoBarButton which,
                               void (PelvaConfirmInfoBar::*pressed)()) {
    auto* button = AddChildView(std::make_unique<views::MdTextButton>(
        base::BindRepeating(pressed, weak_factory_.GetWeakPtr()),
        confirm->GetButtonLabel(which)));
    button->SetProperty(views::kMarginsKey, GetControlMargins());
    button->SetEnabled(true);
    button->SizeToPreferredSize();
    return button;
  };
  if (buttons & ConfirmDelegate::BUTTON_OK) {
    ok_button_ = make_button(ConfirmDelegate::BUTTON_OK,
                             &PelvaConfirmInfoBar::OkButtonPressed);
    ok_button_->SetStyle(ui::ButtonStyle::kProminent);
  }
  if (buttons & ConfirmDelegate::BUTTON_CANCEL) {
    cancel_button_ = make_button(ConfirmDelegate::BUTTON_CANCEL,
                                 &PelvaConfirmInfoBar::CancelButtonPressed);
    // A lone Cancel button takes the prominent style; beside OK it keeps the default.
    if (buttons == ConfirmDelegate::BUTTON_CANCEL) {
      cancel_button_->SetStyle(ui::ButtonStyle::kProminent);
    }
  }

  // Always there, empty without a link, so that layout can rely on it.
  link_ = AddChildView(std::make_unique<views::Link>(
      confirm->GetLinkText(), views::style::CONTEXT_LABEL));
  link_->SetMultiLine(false);
  link_->SetProperty(views::kMarginsKey, GetLabelMargins());
  link_->SizeToPreferredSize();
  link_->SetCallback(base::BindRepeating(&PelvaConfirmInfoBar::LinkClicked,
                                         weak_factory_.GetWeakPtr()));

  if (confirm->OffersCheckbox()) {
    checkbox_ = AddChildView(std::make_unique<views::Checkbox>(
        confirm->GetCheckboxLabel(),
        base::BindRepeating(
            [](base::WeakPtr<PelvaConfirmInfoBar> infobar) {
              // The weak pointer is an ordinary argument of the lambda, so unlike the method
              // bindings this call is not cancelled by itself and the pointer has to be checked.
              if (infobar) {
                infobar->CheckboxPressed(infobar->checkbox_->GetChecked());
              }
            },
            weak_factory_.GetWeakPtr())));
    checkbox_->SizeToPreferredSize();
  }

  if (confirm->IsCloseable()) {
    close_button_ = AddChildView(views::CreateVectorImageButton(
        base::BindRepeating(&PelvaConfirmInfoBar::CloseButtonPressed,
                            weak_factory_.GetWeakPtr())));
    views::SetImageFromVectorIconWithColorId(
        close_button_, vector_icons::kCloseChromeRefreshOldIcon,
        kColorInfoBarButtonIcon, kColorInfoBarForeground,
        kColorInfoBarButtonIconHovered, kCloseIconSize);
    close_button_->SetTooltipText(l10n_util::GetStringUTF16(IDS_ACCNAME_CLOSE));
    // Only the vertical spacing becomes a margin; the left part is applied in GetEndX() and the
    // right part in Layout().
    const gfx::Insets spacing = GetCloseButtonSpacing();
    close_button_->SetProperty(
        views::kMarginsKey,
        gfx::Insets::TLBR(spacing.top(), 0, spacing.bottom(), 0));
    views::InstallCircleHighlightPathGenerator(close_button_);
    close_button_->SetPreferredSize(gfx::Size(kCloseIconSize, kCloseIconSize));
    close_button_->SizeToPreferredSize();
  }

  SetAccessibilityProperties(ax::mojom::Role::kAlertDialog,
                             l10n_util::GetStringUTF16(IDS_ACCNAME_INFOBAR));
  SetAccessibleKeyShortcuts(kAccessibleKeyShortcut);
}

PelvaConfirmInfoBar::~PelvaConfirmInfoBar() = default;

// static
int PelvaConfirmInfoBar::RelatedLabelSpacing() {
  return views::LayoutProvider::Get()->GetDistanceMetric(
      views::DISTANCE_RELATED_LABEL_HORIZONTAL);
}

PelvaConfirmInfoBarDelegate* PelvaConfirmInfoBar::GetDelegate() const {
  // The downcast holds because the constructor takes no other delegate type.
  return static_cast<PelvaConfirmInfoBarDelegate*>(delegate());
}

void PelvaConfirmInfoBar::OkButtonPressed() {
  CHECK(GetDelegate()->GetButtons() & ConfirmDelegate::BUTTON_OK);
  // Accept() may itself lead to the infobar's removal, so the owner is looked at only afterwards;
  // the order of the two operands matters.
  if (GetDelegate()->Accept() && owner()) {
    RemoveSelf();
  }
}

void PelvaConfirmInfoBar::CancelButtonPressed() {
  CHECK(GetDelegate()->GetButtons() & ConfirmDelegate::BUTTON_CANCEL);
  if (GetDelegate()->Cancel() && owner()) {
    RemoveSelf();
  }
}

// The toggle only informs the delegate and does not close the infobar; a delegate can consult the
// state later, in HandleCloseRequest().
void PelvaConfirmInfoBar::CheckboxPressed(bool checked) {
  CHECK(GetDelegate()->OffersCheckbox());
  GetDelegate()->OnCheckboxToggled(checked);
}

void PelvaConfirmInfoBar::LinkClicked(const ui::Event& event) {
  // The event's flags give the disposition, so a click with a modifier key can ask for a new tab
  // or window.
  if (GetDelegate()->LinkClicked(ui::DispositionFromEventFlags(event.flags())) &&
      owner()) {
    RemoveSelf();
  }
}

void PelvaConfirmInfoBar::CloseButtonPressed() {
  // A handled request ends here: the infobar stays up, the delegate is not told of a dismissal,
  // and any later removal is up to it.
  if (GetDelegate()->HandleCloseRequest()) {
    return;
  }
  GetDelegate()->InfoBarDismissed();
  if (owner()) {
    RemoveSelf();
  }
}

// static
std::pair<int, int> PelvaConfirmInfoBar::ShareWidth(int available,
                                                    int label_width,
                                                    int link_width) {
  // Negative widths count as zero, so a bar too narrow for its fixed parts gives 0 to both.
  std::array<int, 2> wanted = {std::max(label_width, 0),
                               std::max(link_width, 0)};
  std::array<int, 2> given = {0, 0};
  // The narrower first, so that what it leaves goes to the wider one.
  const std::array<size_t, 2> order =
      wanted[1] < wanted[0] ? std::array<size_t, 2>{1, 0}
                            : std::array<size_t, 2>{0, 1};
  int left = std::max(available, 0);
  for (size_t n = 0; n < order.size(); ++n) {
    const size_t i = order[n];
    // The first gets at most half, the second at most what is left. With 100 available, a label of
    // 80 and a link of 30, the link takes 30 of its 50 and the label 70; at 80 and 90 each gets
    // 50.
    const int share = left / static_cast<int>(order.size() - n);
    given[i] = std::min(wanted[i], share);
    left -= given[i];
  }
  return {given[0], given[1]};
}

// Reads the icon's placed bounds, so Layout() must position the icon before calling this.
int PelvaConfirmInfoBar::GetStartX() const {
  return icon_ ? icon_->bounds().right() + GetElementSpacing()
               : GetElementSpacing();
}

// Likewise depends on the close button's bounds having been set for the current width.
int PelvaConfirmInfoBar::GetEndX() const {
  return close_button_
             ? close_button_->bounds().x() - GetCloseButtonSpacing().left()
             : width() - GetElementSpacing();
}

// Sums what Layout() places between start and end besides the label's and link's own widths. The
// conditions mirror those in Layout(); a gap changed in one place only would make views overlap or
// leave a hole.
int PelvaConfirmInfoBar::NonLabelWidth() const {
  int width = 0;
  if ((ok_button_ || cancel_button_) && !label_->GetText().empty()) {
    width += RelatedLabelSpacing();
  }
  if (ok_button_) {
    width += ok_button_->width();
  }
  if (cancel_button_) {
    width += cancel_button_->width();
  }
  if (ok_button_ && cancel_button_) {
    width += RelatedButtonSpacing();
  }
  if (!link_->GetText().empty()) {
    width += RelatedLabelSpacing();
  }
  if (checkbox_) {
    width += checkbox_->width() + kCheckboxSpacing;
  }
  return width;
}

void PelvaConfirmInfoBar::Layout() {
  InfoBarView::Layout();
  if (icon_) {
    icon_->SetBoundsRect(gfx::Rect(GetElementSpacing(), OffsetY(icon_),
                                   icon_->width(), icon_->height()));
  }
  if (close_button_) {
    close_button_->SetBoundsRect(gfx::Rect(
        width() - GetCloseButtonSpacing().right() - close_button_->width(),
        OffsetY(close_button_), close_button_->width(),
        close_button_->height()));
  }

  int x = GetStartX();
  const auto [label_width, link_width] =
      ShareWidth(GetEndX() - x - NonLabelWidth(),
                 label_->GetPreferredSize().width(),
                 link_->GetPreferredSize().width());
  const int label_height = label_->GetPreferredSize().height();
  label_->SetBoundsRect(gfx::Rect(x, (height() - label_height) / 2,
                                  label_width, label_height));
  x = label_->bounds().right();
  if (!label_->GetText().empty() && (ok_button_ || cancel_button_)) {
    x += RelatedLabelSpacing();
  }
  for (views::MdTextButton* button : {ok_button_, cancel_button_}) {
    if (!button) {
      continue;
    }
    button->SetBoundsRect(gfx::Rect(x, OffsetY(button), button->width(),
                                    button->height()));
    x = button->bounds().right() + RelatedButtonSpacing();
  }
  if (checkbox_) {
    // After a button, x is already one button gap further on, so that gap is taken back before the
    // checkbox's own spacing is added.
    const int after = ok_button_ || cancel_button_
                          ? x - RelatedButtonSpacing()
                          : label_->bounds().right();
    checkbox_->SetBoundsRect(gfx::Rect(after + kCheckboxSpacing,
                                       OffsetY(checkbox_), checkbox_->width(),
                                       checkbox_->height()));
  }
  const int link_height = link_->GetPreferredSize().height();
  link_->SetBoundsRect(gfx::Rect(GetEndX() - link_width,
                                 (height() - link_height) / 2, link_width,
                                 link_height));
}

gfx::Size PelvaConfirmInfoBar::CalculatePreferredSize() const {
  // Label and link count at their minimum widths, since ShareWidth() can shrink them below their
  // preferred ones.
  int width = NonLabelWidth() + label_->GetMinimumSize().width() +
              link_->GetMinimumSize().width();
  if (icon_) {
    width += icon_->width() + GetElementSpacing();
  }
  if (close_button_) {
    width += close_button_->width() + GetCloseButtonSpacing().width();
  }
  return gfx::Size(std::max(width, 0), InfoBarView::CalculatePreferredSize()
                                           .height());
}

void PelvaConfirmInfoBar::OnThemeChanged() {
  InfoBarView::OnThemeChanged();
  SetBackground(views::CreateThemedSolidBackground(kColorInfoBarBackground));
  const ui::ColorProvider* provider = GetColorProvider();
  if (!provider) {
    return;
  }
  const SkColor background = provider->GetColor(kColorInfoBarBackground);
  label_->SetBackgroundColor(background);
  label_->SetEnabledColorId(kColorInfoBarForeground);
  // Keeps the label at exactly the themed color rather than one adjusted for contrast.
  label_->SetAutoColorReadabilityEnabled(false);
  link_->SetBackgroundColor(background);
  // Set before the icon is fetched again, so that GetIcon() can answer for the new theme.
  GetDelegate()->set_dark_mode(color_utils::IsDark(background));
  if (icon_) {
    icon_->SetImage(GetDelegate()->GetIcon());
  }
}

void PelvaConfirmInfoBar::PlatformSpecificShow(bool animate) {
  InfoBarView::PlatformSpecificShow(animate);
  focus_tracker_->SetFocusManager(GetFocusManager());
  NotifyAccessibilityEvent(ax::mojom::Event::kAlert, true);
}

void PelvaConfirmInfoBar::PlatformSpecificHide(bool animate) {
  InfoBarView::PlatformSpecificHide(animate);
  const views::Widget* widget = GetWidget();
  // Focus goes back to the view that had it before the infobar, but not while the widget is
  // inactive, so that hiding does not draw activation away from another window. Without animation,
  // focus is left alone.
  if (animate && (!widget || widget->IsActive())) {
    focus_tracker_->FocusLastFocusedExternalView();
  }
  focus_tracker_->SetFocusManager(nullptr);
}
