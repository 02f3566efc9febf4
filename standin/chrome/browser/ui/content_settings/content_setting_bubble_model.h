// What a content-setting bubble shows: its title, for a tab, with the
// window's delegate it calls back on. The simple bubble is the one of a
// single content-settings type.
//
//   std::unique_ptr<ContentSettingBubbleModel> bubble =
//       image_model->CreateBubbleModel(delegate, contents);
//   bubble->bubble_content().title;
//
// Not copyable (one per bubble). Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_CONTENT_SETTINGS_CONTENT_SETTING_BUBBLE_MODEL_H_
#define STANDIN_CHROME_BROWSER_UI_CONTENT_SETTINGS_CONTENT_SETTING_BUBBLE_MODEL_H_

#include <string>

#include "components/content_settings/core/common/content_settings_types.h"

class ContentSettingBubbleModelDelegate;

namespace content {
class WebContents;
}

class ContentSettingBubbleModel {
 public:
  struct BubbleContent {
    std::u16string title;
  };

  // `delegate` (may be null) and `web_contents` outlive the bubble.
  ContentSettingBubbleModel(ContentSettingBubbleModelDelegate* delegate,
                            content::WebContents* web_contents)
      : delegate_(delegate), web_contents_(web_contents) {}
  ContentSettingBubbleModel(const ContentSettingBubbleModel&) = delete;
  ContentSettingBubbleModel& operator=(const ContentSettingBubbleModel&) =
      delete;
  virtual ~ContentSettingBubbleModel() = default;

  const BubbleContent& bubble_content() const { return bubble_content_; }
  ContentSettingBubbleModelDelegate* delegate() const { return delegate_; }
  content::WebContents* web_contents() const { return web_contents_; }

 protected:
  void set_title(const std::u16string& title) { bubble_content_.title = title; }

 private:
  ContentSettingBubbleModelDelegate* const delegate_;
  content::WebContents* const web_contents_;
  BubbleContent bubble_content_;
};

class ContentSettingSimpleBubbleModel : public ContentSettingBubbleModel {
 public:
  // The platform's title table is not stood in: the title starts empty.
  ContentSettingSimpleBubbleModel(ContentSettingBubbleModelDelegate* delegate,
                                  content::WebContents* web_contents,
                                  ContentSettingsType content_type)
      : ContentSettingBubbleModel(delegate, web_contents),
        content_type_(content_type) {}

  ContentSettingsType content_type() const { return content_type_; }

 private:
  const ContentSettingsType content_type_;
};

#endif  // STANDIN_CHROME_BROWSER_UI_CONTENT_SETTINGS_CONTENT_SETTING_BUBBLE_MODEL_H_
