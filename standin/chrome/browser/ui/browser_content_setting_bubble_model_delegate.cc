/*
 * Opens the content-settings help article in a new foreground tab by way of the window's
 * OpenURLFromTab().
 */
#include "chrome/browser/ui/browser_content_setting_bubble_model_delegate.h"

#include "chrome/browser/ui/browser.h"
#include "content/public/browser/open_url_params.h"
#include "url/gurl.h"

BrowserContentSettingBubbleModelDelegate::
    BrowserContentSettingBubbleModelDelegate(Browser* browser)
    : browser_(browser) {}

BrowserContentSettingBubbleModelDelegate::
    ~BrowserContentSettingBubbleModelDelegate() = default;

void BrowserContentSettingBubbleModelDelegate::ShowLearnMorePage(
    ContentSettingsType type) {
  // There is no source tab because the window itself makes the request. `type` is not consulted,
  // so every setting leads to the same article.
  browser_->OpenURLFromTab(
      nullptr, content::OpenURLParams(
                   GURL(kContentSettingsLearnMoreURL), content::Referrer(),
                   WindowOpenDisposition::NEW_FOREGROUND_TAB,
                   ui::PAGE_TRANSITION_LINK, /*is_renderer_initiated=*/false));
}
