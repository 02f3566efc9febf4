/*
 * Tracks the selected item of a radio-group bubble, from the group's default through later clicks.
 */
#include "chrome/browser/ui/content_settings/content_setting_bubble_model.h"

ContentSettingSingleRadioGroup::ContentSettingSingleRadioGroup(
    ContentSettingBubbleModelDelegate* delegate,
    content::WebContents* web_contents,
    ContentSettingsType content_type)
    : ContentSettingSimpleBubbleModel(delegate, web_contents, content_type) {}

void ContentSettingSingleRadioGroup::OnRadioClicked(int radio_index) {
  selected_item_ = radio_index;
}

void ContentSettingSingleRadioGroup::set_radio_group(
    const RadioGroup& radio_group) {
  // Qualified, because the plain name would call this method again without end.
  ContentSettingBubbleModel::set_radio_group(radio_group);
  selected_item_ = radio_group.default_item;
}
