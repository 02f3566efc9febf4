// The location bar's indicator that the page's autoplay was blocked: shown
// only while the page's content settings record the block; it opens the
// bubble that allows autoplay on the site or keeps blocking it.
//
//   AutoplayBlockedImageModel model;
//   model.Update(contents);  // model.is_visible()
//
// Not copyable. Threading: the UI thread.

#ifndef BROWSER_UI_CONTENT_SETTINGS_AUTOPLAY_BLOCKED_IMAGE_MODEL_H_
#define BROWSER_UI_CONTENT_SETTINGS_AUTOPLAY_BLOCKED_IMAGE_MODEL_H_

#include <memory>

#include "chrome/browser/ui/content_settings/content_setting_image_model.h"

// The tooltip and the explanatory text, one of the system's strings.
inline constexpr int IDS_AUTOPLAY_BLOCKED = 40360;

class AutoplayBlockedImageModel : public ContentSettingSimpleImageModel {
 public:
  AutoplayBlockedImageModel();

  // ContentSettingImageModel:
  bool UpdateAndGetVisibility(content::WebContents* contents) override;

 protected:
  // ContentSettingImageModel: a PelvaAutoplayContentSettingBubbleModel.
  std::unique_ptr<ContentSettingBubbleModel> CreateBubbleModelImpl(
      ContentSettingBubbleModelDelegate* delegate,
      content::WebContents* contents) override;
};

#endif  // BROWSER_UI_CONTENT_SETTINGS_AUTOPLAY_BLOCKED_IMAGE_MODEL_H_
