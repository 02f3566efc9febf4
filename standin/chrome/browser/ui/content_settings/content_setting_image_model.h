// An indicator of the location bar for one content-settings type: whether
// it shows for a tab, with what tooltip and explanatory text, whether its
// icon is the type's blocked one, and the bubble it opens. Subclasses decide
// in UpdateAndGetVisibility() and make the bubble.
//
//   model->Update(contents);
//   if (model->is_visible()) ShowIcon(model->get_tooltip());
//
// Not copyable (one per indicator). Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_CONTENT_SETTINGS_CONTENT_SETTING_IMAGE_MODEL_H_
#define STANDIN_CHROME_BROWSER_UI_CONTENT_SETTINGS_CONTENT_SETTING_IMAGE_MODEL_H_

#include <memory>
#include <string>

#include "chrome/browser/ui/content_settings/content_setting_bubble_model.h"
#include "components/content_settings/core/common/content_settings_types.h"

namespace content {
class WebContents;
}

class ContentSettingImageModel {
 public:
  ContentSettingImageModel(const ContentSettingImageModel&) = delete;
  ContentSettingImageModel& operator=(const ContentSettingImageModel&) = delete;
  virtual ~ContentSettingImageModel();

  // `contents` may be null.
  void Update(content::WebContents* contents);
  virtual bool UpdateAndGetVisibility(content::WebContents* contents) = 0;
  // The bubble the indicator opens; arguments as the bubble's.
  std::unique_ptr<ContentSettingBubbleModel> CreateBubbleModel(
      ContentSettingBubbleModelDelegate* delegate,
      content::WebContents* contents) {
    return CreateBubbleModelImpl(delegate, contents);
  }

  bool is_visible() const { return is_visible_; }
  const std::u16string& get_tooltip() const { return tooltip_; }
  int explanatory_string_id() const { return explanatory_string_id_; }
  bool is_blocked() const { return blocked_; }
  // The type whose icon shows, and whether with its blocked badge; the
  // platform's icon table itself is not stood in.
  ContentSettingsType icon_type() const { return icon_type_; }
  bool icon_has_blocked_badge() const { return icon_has_blocked_badge_; }

 protected:
  ContentSettingImageModel();

  void set_tooltip(const std::u16string& tooltip) { tooltip_ = tooltip; }
  void set_explanatory_string_id(int id) { explanatory_string_id_ = id; }
  void set_blocked(bool blocked) { blocked_ = blocked; }
  // The platform's icon of `type`, with its blocked badge when `blocked`.
  void SetIconForType(ContentSettingsType type, bool blocked);
  virtual std::unique_ptr<ContentSettingBubbleModel> CreateBubbleModelImpl(
      ContentSettingBubbleModelDelegate* delegate,
      content::WebContents* contents) = 0;

 private:
  bool is_visible_ = false;
  std::u16string tooltip_;
  int explanatory_string_id_ = 0;
  bool blocked_ = false;
  ContentSettingsType icon_type_ = ContentSettingsType::DEFAULT;
  bool icon_has_blocked_badge_ = false;
};

// The indicator of one type.
class ContentSettingSimpleImageModel : public ContentSettingImageModel {
 public:
  ContentSettingsType content_type() const { return content_type_; }

 protected:
  explicit ContentSettingSimpleImageModel(ContentSettingsType content_type)
      : content_type_(content_type) {}

 private:
  const ContentSettingsType content_type_;
};

#endif  // STANDIN_CHROME_BROWSER_UI_CONTENT_SETTINGS_CONTENT_SETTING_IMAGE_MODEL_H_
