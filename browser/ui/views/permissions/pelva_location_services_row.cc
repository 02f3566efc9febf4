/*
 * Builds the location services row in two steps: the first reads the active tab's wish for high
 * accuracy and asks for the system's answer, the second runs with that answer and adds an icon and
 * a text to the bubble. Weak pointers to the bubble and the browser link the two, since either may
 * go before the answer comes. The offsets of the message's placeholders decide which parts are
 * hints and which part is the link.
 */
#include "browser/ui/views/permissions/pelva_location_services_row.h"

#include <memory>
#include <string>
#include <vector>

#include "base/functional/bind.h"
#include "browser/geolocation/pelva_geolocation_permission_tab_helper.h"
#include "browser/geolocation/pelva_geolocation_utils.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_commands.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/browser/ui/views/permissions/permission_prompt_bubble_base_view.h"
#include "components/permissions/permission_prompt_strings.h"
#include "ui/base/l10n/l10n_util.h"
#include "ui/gfx/vector_icon_types.h"
#include "ui/views/controls/image_view.h"
#include "ui/views/controls/styled_label.h"
#include "ui/views/layout/box_layout.h"
#include "url/gurl.h"

const gfx::VectorIcon kPelvaLocationServicesIcon{"pelva_location_services"};
const gfx::VectorIcon kPelvaLocationServicesOnIcon{
    "pelva_location_services_on"};

namespace {

constexpr int kIconSize = 16;
constexpr int kIconColorId = 369;

}  // namespace

void AddLocationServicesRowWhenKnown(PermissionPromptBubbleBaseView* bubble) {
  content::WebContents* tab =
      bubble->browser()->tab_strip_model()->GetActiveWebContents();
  // No active tab, or a tab without the helper, counts as not wanting high accuracy.
  const PelvaGeolocationPermissionTabHelper* helper =
      tab ? PelvaGeolocationPermissionTabHelper::FromWebContents(tab) : nullptr;
  IsSystemLocationEnabled(base::BindOnce(
      &AddLocationServicesRow, bubble->GetWeakPtr(),
      bubble->browser()->AsWeakPtr(),
      helper && helper->high_accuracy_wanted()));
}

void AddLocationServicesRow(base::WeakPtr<PermissionPromptBubbleBaseView> bubble,
                            base::WeakPtr<Browser> browser,
                            bool high,
                            bool enabled) {
  if (!bubble || !browser) {
    return;
  }
  int message_id = IDS_GEOLOCATION_PERMISSIONS_BUBBLE_LOCATION_SERVICES;
  const gfx::VectorIcon* icon = &kPelvaLocationServicesIcon;
  // Without the wish for high accuracy `enabled` changes nothing: message and icon stay at the
  // defaults above.
  if (high) {
    message_id =
        enabled ? IDS_GEOLOCATION_PERMISSIONS_BUBBLE_HIGH_ACCURACY_AVAILABLE
                : IDS_GEOLOCATION_PERMISSIONS_BUBBLE_HIGH_ACCURACY_UNAVAILABLE;
    if (enabled) {
      icon = &kPelvaLocationServicesOnIcon;
    }
  }

  auto row = std::make_unique<views::View>();
  auto* layout = row->SetLayoutManager(std::make_unique<views::BoxLayout>(
      views::BoxLayout::Orientation::kHorizontal,
      gfx::Insets::TLBR(12, 0, 0, 0), 6));
  layout->set_cross_axis_alignment(views::BoxLayout::CrossAxisAlignment::kStart);
  row->AddChildView(std::make_unique<views::ImageView>())
      ->SetImage(ui::ImageModel::FromVectorIcon(*icon, kIconColorId, kIconSize));

  std::vector<size_t> offsets;
  auto text = std::make_unique<views::StyledLabel>();
  // The empty replacement adds no text of its own; its offsets mark where each part starts and
  // ends.
  text->SetText(
      l10n_util::GetStringFUTF16(message_id, {std::u16string()}, &offsets));
  text->SetTextContext(views::style::CONTEXT_DIALOG_BODY_TEXT);
  text->SetDefaultTextStyle(views::style::STYLE_PRIMARY);
  // Offsets are taken in pairs, and the last pair becomes the link. "$1a$1 $1b$1" gives the text
  // "a b" and the offsets 0, 1, 2, 3: "a" is a hint, "b" the link. Comparing i + 1 with the size
  // avoids unsigned wrap-around on an empty list and skips an unpaired last offset.
  for (size_t i = 0; i + 1 < offsets.size(); i += 2) {
    const gfx::Range range{offsets[i], offsets[i + 1]};
    if (i + 2 < offsets.size()) {
      views::StyledLabel::RangeStyleInfo style;
      style.text_style = views::style::STYLE_HINT;
      text->AddStyleRange(range, std::move(style));
      continue;
    }
    text->AddStyleRange(
        range, views::StyledLabel::RangeStyleInfo::CreateForLink(
                   base::BindRepeating(
                       [](base::WeakPtr<Browser> browser) {
                         // The browser is checked again at each click, as it may have gone since
                         // the row was added.
                         if (browser) {
                           chrome::AddTabAt(browser.get(),
                                            GURL(TESSAL_LOCATION_HELP_URL), -1,
                                            /*foreground=*/true);
                         }
                       },
                       browser)));
  }
  row->AddChildView(std::move(text));
  bubble->AddChildView(std::move(row));
  // Comes last, so that the new row counts in the size.
  bubble->SizeToContents();
}
