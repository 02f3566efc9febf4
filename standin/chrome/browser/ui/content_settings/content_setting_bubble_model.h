// What a content-setting bubble shows: its title, for a tab, with the
// window's delegate it calls back on. The simple bubble is the one of a
// single content-settings type; the single-radio-group bubble offers two
// choices for the tab's site and applies the chosen one when the bubble
// commits.
//
//   std::unique_ptr<ContentSettingBubbleModel> bubble =
//       image_model->CreateBubbleModel(delegate, contents);
//   bubble->bubble_content().title;
//
// Not copyable (one per bubble). Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_CONTENT_SETTINGS_CONTENT_SETTING_BUBBLE_MODEL_H_
#define STANDIN_CHROME_BROWSER_UI_CONTENT_SETTINGS_CONTENT_SETTING_BUBBLE_MODEL_H_

#include <string>
#include <vector>

#include "components/content_settings/core/common/content_settings.h"
#include "components/content_settings/core/common/content_settings_types.h"

class ContentSettingBubbleModelDelegate;

namespace content {
class WebContents;
}

class ContentSettingBubbleModel {
 public:
  struct RadioGroup {
    std::vector<std::u16string> radio_items;
    // The item selected when the bubble opened.
    int default_item = 0;
    // Whether the user may change the choice.
    bool user_managed = false;
  };
  struct BubbleContent {
    std::u16string title;
    RadioGroup radio_group;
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

  // The user picked the item at `radio_index`.
  virtual void OnRadioClicked(int radio_index) {}
  // Applies the user's choices; the bubble calls it once, as it closes.
  virtual void CommitChanges() {}

 protected:
  void set_title(const std::u16string& title) { bubble_content_.title = title; }
  void set_radio_group(const RadioGroup& radio_group) {
    bubble_content_.radio_group = radio_group;
  }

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

class ContentSettingSingleRadioGroup : public ContentSettingSimpleBubbleModel {
 public:
  ContentSettingSingleRadioGroup(ContentSettingBubbleModelDelegate* delegate,
                                 content::WebContents* web_contents,
                                 ContentSettingsType content_type);

  // ContentSettingBubbleModel:
  void OnRadioClicked(int radio_index) override;

  int selected_item() const { return selected_item_; }

 protected:
  // The group's default item becomes the selected one.
  void set_radio_group(const RadioGroup& radio_group);

  // The setting written when the user chooses to keep blocking.
  ContentSetting block_setting() const { return block_setting_; }
  void set_block_setting(ContentSetting setting) { block_setting_ = setting; }

 private:
  ContentSetting block_setting_ = CONTENT_SETTING_BLOCK;
  int selected_item_ = 0;
};

#endif  // STANDIN_CHROME_BROWSER_UI_CONTENT_SETTINGS_CONTENT_SETTING_BUBBLE_MODEL_H_
