/*
 * Caches what a subclass decides: Update() stores the answer of UpdateAndGetVisibility(), and
 * is_visible() keeps returning that stored answer until the next Update().
 */
#include "chrome/browser/ui/content_settings/content_setting_image_model.h"

ContentSettingImageModel::ContentSettingImageModel() = default;
ContentSettingImageModel::~ContentSettingImageModel() = default;

void ContentSettingImageModel::Update(content::WebContents* contents) {
  is_visible_ = UpdateAndGetVisibility(contents);
}

void ContentSettingImageModel::SetIconForType(ContentSettingsType type,
                                              bool blocked) {
  icon_type_ = type;
  icon_has_blocked_badge_ = blocked;
}
