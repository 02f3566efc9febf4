/*
 * Decides whether the location bar shows the autoplay indicator and builds the bubble it opens.
 * Each update asks the settings record of the tab's main page; a recorded block leads to the icon,
 * tooltip and explanatory text being set before the indicator reports itself visible.
 */
#include "browser/ui/content_settings/autoplay_blocked_image_model.h"

#include "browser/ui/content_settings/pelva_autoplay_content_setting_bubble_model.h"
#include "components/content_settings/browser/page_specific_content_settings.h"
#include "content/public/browser/render_frame_host.h"
#include "content/public/browser/web_contents.h"
#include "ui/base/l10n/l10n_util.h"

AutoplayBlockedImageModel::AutoplayBlockedImageModel()
    : ContentSettingSimpleImageModel(ContentSettingsType::AUTOPLAY) {}

bool AutoplayBlockedImageModel::UpdateAndGetVisibility(
    content::WebContents* contents) {
  // Without a tab or a main frame there is no page to ask, so the indicator hides.
  if (!contents || !contents->GetPrimaryMainFrame()) {
    return false;
  }
  auto* settings = content_settings::PageSpecificContentSettings::GetForFrame(
      contents->GetPrimaryMainFrame()->GetOutermostMainFrame());
  // A page with no settings record counts as one with nothing blocked.
  if (!settings || !settings->IsContentBlocked(content_type())) {
    return false;
  }
  // Reached only when visible; the early returns leave these fields as they were.
  set_blocked(true);
  SetIconForType(content_type(), /*blocked=*/true);
  set_tooltip(l10n_util::GetStringUTF16(IDS_AUTOPLAY_BLOCKED));
  set_explanatory_string_id(IDS_AUTOPLAY_BLOCKED);
  return true;
}

std::unique_ptr<ContentSettingBubbleModel>
AutoplayBlockedImageModel::CreateBubbleModelImpl(
    ContentSettingBubbleModelDelegate* delegate,
    content::WebContents* contents) {
  return std::make_unique<PelvaAutoplayContentSettingBubbleModel>(delegate,
                                                                  contents);
}
