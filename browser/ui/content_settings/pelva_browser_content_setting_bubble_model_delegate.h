// The window's content-setting bubble delegate: "learn more" opens the
// permissions section of the product's help site instead of the
// platform's article.
//
//   PelvaBrowserContentSettingBubbleModelDelegate delegate(browser);
//   delegate.ShowLearnMorePage(ContentSettingsType::GEOLOCATION);
//
// Threading: the UI thread.

#ifndef BROWSER_UI_CONTENT_SETTINGS_PELVA_BROWSER_CONTENT_SETTING_BUBBLE_MODEL_DELEGATE_H_
#define BROWSER_UI_CONTENT_SETTINGS_PELVA_BROWSER_CONTENT_SETTING_BUBBLE_MODEL_DELEGATE_H_

#include "chrome/browser/ui/browser_content_setting_bubble_model_delegate.h"

class PelvaBrowserContentSettingBubbleModelDelegate
    : public BrowserContentSettingBubbleModelDelegate {
 public:
  // `browser` outlives the delegate.
  explicit PelvaBrowserContentSettingBubbleModelDelegate(Browser* browser);
  ~PelvaBrowserContentSettingBubbleModelDelegate() override;

  // The same page for every type, in a new foreground tab, as a link.
  void ShowLearnMorePage(ContentSettingsType type) override;

 private:
  Browser* browser_;
};

#endif  // BROWSER_UI_CONTENT_SETTINGS_PELVA_BROWSER_CONTENT_SETTING_BUBBLE_MODEL_DELEGATE_H_
