/*
 * Gives the star its view ID and command tag, and derives its images and tooltip from the active
 * flag. The constructor sets no image, so UpdateImageAndText() has to run once before the star
 * shows one.
 */
#include "browser/ui/views/toolbar/bookmark_button.h"

#include <utility>

#include "chrome/app/chrome_command_ids.h"
#include "chrome/browser/ui/color/chrome_color_id.h"
#include "chrome/browser/ui/view_ids.h"
#include "chrome/grit/generated_resources.h"
#include "components/vector_icons/pelva_vector_icons.h"
#include "ui/base/l10n/l10n_util.h"
#include "ui/base/models/image_model.h"

PelvaBookmarkButton::PelvaBookmarkButton(PressedCallback callback)
    : ToolbarButton(std::move(callback)) {
  SetID(VIEW_ID_STAR_BUTTON);
  set_tag(IDC_BOOKMARK_THIS_TAB);
}

PelvaBookmarkButton::~PelvaBookmarkButton() = default;

void PelvaBookmarkButton::UpdateImageAndText() {
  const gfx::VectorIcon& icon =
      active_ ? kStarActiveChromeRefreshOldIcon : kStarChromeRefreshOldIcon;
  // Read on each update and not stored, so a change in the icon size shows after the next call.
  // Both states get the same icon and differ in colour.
  const int icon_size = GetIconSize();
  SetImageModel(STATE_NORMAL, ui::ImageModel::FromVectorIcon(
                                  icon, kColorToolbarButtonIcon, icon_size));
  SetImageModel(STATE_DISABLED,
                ui::ImageModel::FromVectorIcon(
                    icon, kColorToolbarButtonIconInactive, icon_size));
  SetTooltipText(l10n_util::GetStringUTF16(active_ ? IDS_TOOLTIP_STARRED
                                                   : IDS_TOOLTIP_STAR));
}
