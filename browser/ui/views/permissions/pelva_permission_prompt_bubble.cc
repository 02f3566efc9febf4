/*
 * Builds its content in one pass over the bubble, with the delegate's requests deciding each part.
 * Views are appended in display order, so the Widevine explanation and checkbox come before the
 * lifetime row. The footnote is chosen next, and the width is fixed after that, since it depends
 * on the finished row. The location services row is requested last, and just for a bubble that has
 * a browser.
 */
#include "browser/ui/views/permissions/pelva_permission_prompt_bubble.h"

#include <algorithm>
#include <memory>
#include <string>

#include "base/feature_list.h"
#include "browser/ui/views/pelva_formatted_text_label.h"
#include "browser/ui/views/permissions/dont_ask_again_checkbox.h"
#include "browser/ui/views/permissions/pelva_location_services_row.h"
#include "browser/ui/views/permissions/permission_lifetime_combobox.h"
#include "chrome/browser/ui/views/permissions/permission_prompt_bubble_base_view.h"
#include "components/permissions/features.h"
#include "components/permissions/permission_lifetime_options.h"
#include "components/permissions/permission_prompt_strings.h"
#include "components/permissions/permission_request.h"
#include "ui/base/l10n/l10n_util.h"
#include "ui/views/controls/label.h"
#include "ui/views/controls/styled_label.h"
#include "ui/views/layout/box_layout.h"
#include "ui/views/layout/layout_provider.h"
#include "url/gurl.h"

namespace {

// The maker's help pages; the address is a setting of the build.
GURL HelpPage(const char* fragment) {
  // The std::string turns the additions into concatenation, as two C strings can't be added. "drm"
  // gives the site's address followed by "/ayuda/#drm".
  return GURL(std::string(TESSAL_HELP_SITE_URL) + "/ayuda/#" + fragment);
}

// Widevine asked for together with another permission doesn't count. The size is tested first, so
// an empty list never reaches requests[0].
bool IsWidevineOnly(permissions::PermissionPrompt::Delegate* delegate) {
  const auto& requests = delegate->Requests();
  return requests.size() == 1 &&
         requests[0]->request_type() == permissions::RequestType::kWidevine;
}

std::unique_ptr<views::Label> MakeBodyLabel(int message_id) {
  auto label = std::make_unique<views::Label>(
      l10n_util::GetStringUTF16(message_id),
      views::style::CONTEXT_DIALOG_BODY_TEXT, views::style::STYLE_SECONDARY);
  label->SetMultiLine(true);
  label->SetHorizontalAlignment(views::HorizontalAlignment::kLeft);
  return label;
}

}  // namespace

void AddPelvaPermissionPromptContent(PermissionPromptBubbleBaseView* bubble) {
  permissions::PermissionPrompt::Delegate* delegate = bubble->delegate();
  const bool widevine = IsWidevineOnly(delegate);

  if (widevine) {
    std::unique_ptr<views::Label> explanation =
        MakeBodyLabel(IDS_WIDEVINE_PERMISSIONS_BUBBLE_EXPLANATION);
    // A multi-line label needs a width to wrap at. It gets the snapped dialog width less the
    // bubble's margins, which is the room left for content.
    explanation->SetMaximumWidth(
        views::BubbleDialogDelegateView::SnapDialogWidth(
            bubble->GetPreferredSize().width()) -
        bubble->margins().width());
    bubble->AddChildView(std::move(explanation));
    // `widevine` implies exactly one request, so the box can be bound to the first.
    bubble->AddChildView(std::make_unique<DontAskAgainCheckbox>(
        l10n_util::GetStringUTF16(IDS_WIDEVINE_DONT_ASK_AGAIN_CHECKBOX),
        delegate->Requests()[0]));
  }

  // Stays null when no lifetimes are offered. The bubble owns the row once it is added, and this
  // pointer lets the width step below measure it.
  views::View* lifetime_row = nullptr;
  if (permissions::CanOfferLifetimes(delegate)) {
    auto row = std::make_unique<views::View>();
    auto* layout = row->SetLayoutManager(std::make_unique<views::BoxLayout>(
        views::BoxLayout::Orientation::kHorizontal, gfx::Insets(),
        views::LayoutProvider::Get()->GetDistanceMetric(
            views::DISTANCE_RELATED_CONTROL_HORIZONTAL)));
    std::unique_ptr<views::Label> label =
        MakeBodyLabel(IDS_PERMISSIONS_BUBBLE_LIFETIME_COMBOBOX_LABEL);
    // Read before the move below, which leaves `label` null; the combobox needs the same text as
    // its accessible name.
    const std::u16string label_text = label->GetText();
    row->AddChildView(std::move(label));
    auto* combobox = row->AddChildView(
        std::make_unique<PermissionLifetimeCombobox>(delegate));
    combobox->SetAccessibleName(label_text);
    layout->SetFlexForView(combobox, 1);
    lifetime_row = bubble->AddChildView(std::move(row));
  }

  // The Widevine footnote doesn't depend on the lifetime feature. The other one depends on the
  // feature alone and not on `lifetime_row`, so a request without lifetimes still gets it. Link
  // texts fill $1 and $2 in order, and the URLs are listed in that same order.
  if (widevine) {
    bubble->SetFootnoteView(AddFormattedTextLabel(
        bubble->browser(),
        l10n_util::GetStringUTF16(IDS_WIDEVINE_PERMISSIONS_BUBBLE_FOOTNOTE),
        {l10n_util::GetStringUTF16(IDS_WIDEVINE_PERMISSIONS_BUBBLE_LEARN_MORE),
         l10n_util::GetStringUTF16(
             IDS_WIDEVINE_PERMISSIONS_BUBBLE_EXTENSIONS_SETTINGS)},
        {HelpPage("drm"), GURL("tessal://settings/extensions")}));
  } else if (base::FeatureList::IsEnabled(
                 permissions::features::kPermissionLifetime)) {
    bubble->SetFootnoteView(AddFormattedTextLabel(
        bubble->browser(),
        l10n_util::GetStringUTF16(IDS_PERMISSIONS_BUBBLE_FOOTNOTE_TEXT),
        {l10n_util::GetStringUTF16(IDS_PERMISSIONS_BUBBLE_SITE_SETTINGS_LINK),
         l10n_util::GetStringUTF16(IDS_PERMISSIONS_BUBBLE_LEARN_MORE_LINK)},
        {GURL("chrome://settings/content"), HelpPage("permisos")}));
  }

  // Widens the bubble so that the row isn't squeezed. With a preferred width of 300, a row of 340
  // and margins of 32 in total, the result is 340 + 32 = 372. Without a row the fixed width is
  // left alone.
  if (lifetime_row) {
    bubble->set_fixed_width(std::max(bubble->GetPreferredSize().width(),
                                     lifetime_row->GetPreferredSize().width()) +
                            bubble->margins().width());
  }

  const auto& requests = delegate->Requests();
  // The first request stands for the whole prompt here, and the empty check must precede
  // requests[0].
  if (bubble->browser() && !requests.empty() &&
      requests[0]->request_type() == permissions::RequestType::kGeolocation) {
    AddLocationServicesRowWhenKnown(bubble);
  }
}
