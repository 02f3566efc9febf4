// The bubble of the autoplay-blocked indicator: allow autoplay on the tab's
// site, or keep blocking it. A changed choice is stored for the site and the
// page reloads.
//
//   auto bubble = std::make_unique<PelvaAutoplayContentSettingBubbleModel>(
//       delegate, contents);
//   bubble->OnRadioClicked(0);
//   bubble->CommitChanges();  // allows autoplay on the site, reloads
//
// Not copyable (one per bubble). Threading: the UI thread.

#ifndef BROWSER_UI_CONTENT_SETTINGS_PELVA_AUTOPLAY_CONTENT_SETTING_BUBBLE_MODEL_H_
#define BROWSER_UI_CONTENT_SETTINGS_PELVA_AUTOPLAY_CONTENT_SETTING_BUBBLE_MODEL_H_

#include "chrome/browser/ui/content_settings/content_setting_bubble_model.h"

// The choices' texts; the first names the site ("$1").
inline constexpr int IDS_BLOCKED_AUTOPLAY_UNBLOCK = 40361;
inline constexpr int IDS_BLOCKED_AUTOPLAY_NO_ACTION = 40362;

class PelvaAutoplayContentSettingBubbleModel
    : public ContentSettingSingleRadioGroup {
 public:
  // `delegate` (may be null) and `web_contents` outlive the bubble.
  PelvaAutoplayContentSettingBubbleModel(
      ContentSettingBubbleModelDelegate* delegate,
      content::WebContents* web_contents);
  ~PelvaAutoplayContentSettingBubbleModel() override;

  // ContentSettingBubbleModel:
  void CommitChanges() override;

 private:
  void SetRadioGroup();
};

#endif  // BROWSER_UI_CONTENT_SETTINGS_PELVA_AUTOPLAY_CONTENT_SETTING_BUBBLE_MODEL_H_
