// The window's delegate of its content-setting bubbles: help opens in a new
// foreground tab of the window.
//
//   BrowserContentSettingBubbleModelDelegate delegate(browser);
//   delegate.ShowLearnMorePage(ContentSettingsType::COOKIES);
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_BROWSER_CONTENT_SETTING_BUBBLE_MODEL_DELEGATE_H_
#define STANDIN_CHROME_BROWSER_UI_BROWSER_CONTENT_SETTING_BUBBLE_MODEL_DELEGATE_H_

#include "chrome/browser/ui/content_settings/content_setting_bubble_model_delegate.h"

class Browser;

// The platform's help article on content settings.
inline constexpr char kContentSettingsLearnMoreURL[] =
    "https://help.platform.example/content-settings";

class BrowserContentSettingBubbleModelDelegate
    : public ContentSettingBubbleModelDelegate {
 public:
  // `browser` outlives the delegate.
  explicit BrowserContentSettingBubbleModelDelegate(Browser* browser);
  BrowserContentSettingBubbleModelDelegate(
      const BrowserContentSettingBubbleModelDelegate&) = delete;
  BrowserContentSettingBubbleModelDelegate& operator=(
      const BrowserContentSettingBubbleModelDelegate&) = delete;
  ~BrowserContentSettingBubbleModelDelegate() override;

  // ContentSettingBubbleModelDelegate:
  void ShowLearnMorePage(ContentSettingsType type) override;

 protected:
  Browser* browser() const { return browser_; }

 private:
  Browser* browser_;
};

#endif  // STANDIN_CHROME_BROWSER_UI_BROWSER_CONTENT_SETTING_BUBBLE_MODEL_DELEGATE_H_
