/*
 * Records which content types were blocked on a tab's current page. The record is attached to the
 * tab and also observes it, which is how a new primary page comes to empty it.
 */
#include "components/content_settings/browser/page_specific_content_settings.h"

#include "content/public/browser/render_frame_host.h"
#include "content/public/browser/web_contents.h"

namespace content_settings {

PageSpecificContentSettings::PageSpecificContentSettings(
    content::WebContents* contents)
    : content::WebContentsObserver(contents),
      content::WebContentsUserData<PageSpecificContentSettings>(*contents) {}

PageSpecificContentSettings::~PageSpecificContentSettings() = default;

// static
PageSpecificContentSettings* PageSpecificContentSettings::GetForFrame(
    content::RenderFrameHost* frame) {
  content::WebContents* contents =
      content::WebContents::FromRenderFrameHost(frame);
  // FromWebContents() only looks up, so a tab without a record gives null and none is created.
  return contents ? FromWebContents(contents) : nullptr;
}

bool PageSpecificContentSettings::IsContentBlocked(
    ContentSettingsType type) const {
  return blocked_.contains(type);
}

void PageSpecificContentSettings::OnContentBlocked(ContentSettingsType type) {
  // A set, so blocking one type twice leaves one entry.
  blocked_.insert(type);
}

void PageSpecificContentSettings::PrimaryPageChanged(content::Page& page) {
  // The object itself stays, so pointers from GetForFrame() remain valid across pages.
  blocked_.clear();
}

WEB_CONTENTS_USER_DATA_KEY_IMPL(PageSpecificContentSettings);

}  // namespace content_settings
