// What a content-setting bubble asks of its window: here, to open help on
// a content-setting type.
//
//   delegate->ShowLearnMorePage(ContentSettingsType::GEOLOCATION);
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_CONTENT_SETTINGS_CONTENT_SETTING_BUBBLE_MODEL_DELEGATE_H_
#define STANDIN_CHROME_BROWSER_UI_CONTENT_SETTINGS_CONTENT_SETTING_BUBBLE_MODEL_DELEGATE_H_

#include "components/content_settings/core/common/content_settings_types.h"

class ContentSettingBubbleModelDelegate {
 public:
  virtual ~ContentSettingBubbleModelDelegate() = default;

  // Opens help on `type`.
  virtual void ShowLearnMorePage(ContentSettingsType type) = 0;
};

#endif  // STANDIN_CHROME_BROWSER_UI_CONTENT_SETTINGS_CONTENT_SETTING_BUBBLE_MODEL_DELEGATE_H_
