// What the content settings did on the page a tab shows: which types were
// blocked. It belongs to the tab and forgets its page's record when another
// page commits in the main frame.
//
//   PageSpecificContentSettings::CreateForWebContents(contents);
//   auto* settings = PageSpecificContentSettings::GetForFrame(frame);
//   settings->IsContentBlocked(ContentSettingsType::AUTOPLAY);
//
// Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_CONTENT_SETTINGS_BROWSER_PAGE_SPECIFIC_CONTENT_SETTINGS_H_
#define STANDIN_COMPONENTS_CONTENT_SETTINGS_BROWSER_PAGE_SPECIFIC_CONTENT_SETTINGS_H_

#include <set>

#include "components/content_settings/core/common/content_settings_types.h"
#include "content/public/browser/web_contents_observer.h"
#include "content/public/browser/web_contents_user_data.h"

namespace content {
class Page;
class RenderFrameHost;
}  // namespace content

namespace content_settings {

class PageSpecificContentSettings
    : public content::WebContentsObserver,
      public content::WebContentsUserData<PageSpecificContentSettings> {
 public:
  PageSpecificContentSettings(const PageSpecificContentSettings&) = delete;
  PageSpecificContentSettings& operator=(const PageSpecificContentSettings&) =
      delete;
  ~PageSpecificContentSettings() override;

  // The record of `frame`'s page; null for null, or for a tab without one.
  static PageSpecificContentSettings* GetForFrame(
      content::RenderFrameHost* frame);

  bool IsContentBlocked(ContentSettingsType type) const;
  // A setting blocked `type` on the page.
  void OnContentBlocked(ContentSettingsType type);

  // content::WebContentsObserver:
  void PrimaryPageChanged(content::Page& page) override;

 private:
  friend class content::WebContentsUserData<PageSpecificContentSettings>;
  explicit PageSpecificContentSettings(content::WebContents* contents);

  std::set<ContentSettingsType> blocked_;

  WEB_CONTENTS_USER_DATA_KEY_DECL();
};

}  // namespace content_settings

#endif  // STANDIN_COMPONENTS_CONTENT_SETTINGS_BROWSER_PAGE_SPECIFIC_CONTENT_SETTINGS_H_
