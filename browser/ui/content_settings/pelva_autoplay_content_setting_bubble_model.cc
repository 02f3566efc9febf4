/*
 * Fills the autoplay bubble and stores what the user picks. Construction sets the title and builds
 * two choices from the tab's last committed URL and its current setting: item 0 allows, item 1
 * keeps blocking. CommitChanges relies on that order and on the default item recorded then.
 */
#include "browser/ui/content_settings/pelva_autoplay_content_setting_bubble_model.h"

#include "base/strings/utf_string_conversions.h"
#include "base/values.h"
#include "browser/ui/content_settings/autoplay_blocked_image_model.h"
#include "chrome/browser/content_settings/host_content_settings_map_factory.h"
#include "chrome/browser/profiles/profile.h"
#include "components/content_settings/core/browser/host_content_settings_map.h"
#include "components/url_formatter/elide_url.h"
#include "content/public/browser/navigation_controller.h"
#include "content/public/browser/web_contents.h"
#include "ui/base/l10n/l10n_util.h"
#include "url/gurl.h"

namespace {

HostContentSettingsMap* MapFor(content::WebContents* contents) {
  return HostContentSettingsMapFactory::GetForProfile(
      Profile::FromBrowserContext(contents->GetBrowserContext()));
}

}  // namespace

PelvaAutoplayContentSettingBubbleModel::PelvaAutoplayContentSettingBubbleModel(
    ContentSettingBubbleModelDelegate* delegate,
    content::WebContents* web_contents)
    : ContentSettingSingleRadioGroup(delegate,
                                     web_contents,
                                     ContentSettingsType::AUTOPLAY) {
  set_title(l10n_util::GetStringUTF16(IDS_AUTOPLAY_BLOCKED));
  SetRadioGroup();
}

PelvaAutoplayContentSettingBubbleModel::
    ~PelvaAutoplayContentSettingBubbleModel() = default;

void PelvaAutoplayContentSettingBubbleModel::SetRadioGroup() {
  const GURL& url = web_contents()->GetLastCommittedURL();
  std::u16string display_host = url_formatter::FormatUrlForSecurityDisplay(url);
  // An address that formats to nothing is named by its full spec, so the first choice still says
  // what it applies to.
  if (display_host.empty()) {
    display_host = base::UTF8ToUTF16(url.spec());
  }

  RadioGroup radio_group;
  radio_group.radio_items = {
      l10n_util::GetStringFUTF16(IDS_BLOCKED_AUTOPLAY_UNBLOCK, display_host),
      l10n_util::GetStringUTF16(IDS_BLOCKED_AUTOPLAY_NO_ACTION)};

  HostContentSettingsMap* map = MapFor(web_contents());
  const base::Value value = map->GetWebsiteSetting(url, url, content_type());
  // Anything but a setting's number is the default.
  const ContentSetting setting = ValueToContentSetting(value);

  // Whatever is not an explicit allow opens on item 1; a stored 7, for example, is no setting and
  // lands there too.
  if (setting == CONTENT_SETTING_ALLOW) {
    radio_group.default_item = 0;
  } else {
    radio_group.default_item = 1;
    set_block_setting(setting);
  }
  // A policy's or an extension's choice is shown but not changed here.
  radio_group.user_managed =
      map->CanSetNarrowestContentSetting(url, url, content_type());
  set_radio_group(radio_group);
}

void PelvaAutoplayContentSettingBubbleModel::CommitChanges() {
  // Compares the final choice, not the clicks: going from item 1 to 0 and back to 1 neither writes
  // nor reloads.
  if (selected_item() == bubble_content().radio_group.default_item) {
    return;
  }
  // Item 1 gets here only if the bubble opened on item 0, in which case SetRadioGroup left
  // block_setting() at the base class's value.
  const ContentSetting setting =
      selected_item() == 0 ? CONTENT_SETTING_ALLOW : block_setting();
  const GURL& url = web_contents()->GetLastCommittedURL();
  MapFor(web_contents())
      ->SetNarrowestContentSetting(
          url, url, content_type(), setting,
          content_settings::ContentSettingConstraints(base::Time::Now()));
  // The reload comes after the write so that the page loads under the new setting; the repost
  // check covers pages that came from a submitted form.
  web_contents()->GetController().Reload(content::ReloadType::NORMAL,
                                         /*check_for_repost=*/true);
}
