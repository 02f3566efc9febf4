/*
 * Sends every "learn more" click in a content-setting bubble to one help address, whatever the
 * setting's type. The address is the help site's URL with a fixed fragment appended, opened
 * through the window.
 */
#include "browser/ui/content_settings/pelva_browser_content_setting_bubble_model_delegate.h"

#include <string>

#include "chrome/browser/ui/browser.h"
#include "content/public/browser/open_url_params.h"
#include "url/gurl.h"

namespace {

// Appended as it stands, so it has to bring its own "#".
constexpr char kPermissionsFragment[] = "#permisos";

}  // namespace

PelvaBrowserContentSettingBubbleModelDelegate::
    PelvaBrowserContentSettingBubbleModelDelegate(Browser* browser)
    : BrowserContentSettingBubbleModelDelegate(browser), browser_(browser) {}

PelvaBrowserContentSettingBubbleModelDelegate::
    ~PelvaBrowserContentSettingBubbleModelDelegate() {
  browser_ = nullptr;
}

void PelvaBrowserContentSettingBubbleModelDelegate::ShowLearnMorePage(
    ContentSettingsType type) {
  browser_->OpenURLFromTab(
      nullptr,
      content::OpenURLParams(
          GURL(std::string(TESSAL_HELP_SITE_URL) + kPermissionsFragment),
          content::Referrer(), WindowOpenDisposition::NEW_FOREGROUND_TAB,
          ui::PAGE_TRANSITION_LINK, /*is_renderer_initiated=*/false));
}
