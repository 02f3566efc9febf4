/*
 * Answers the location bar's questions from whichever tab is active in the window. The tab is
 * looked up on each call and not cached, so answers follow tab switches.
 */
#include "chrome/browser/ui/browser_location_bar_model_delegate.h"

#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "content/public/browser/navigation_entry.h"
#include "content/public/browser/web_contents.h"
#include "url/gurl.h"

BrowserLocationBarModelDelegate::BrowserLocationBarModelDelegate(
    Browser* browser)
    : browser_(browser) {}

BrowserLocationBarModelDelegate::~BrowserLocationBarModelDelegate() = default;

content::WebContents* BrowserLocationBarModelDelegate::GetActiveWebContents()
    const {
  return browser_->tab_strip_model()->GetActiveWebContents();
}

std::u16string
BrowserLocationBarModelDelegate::FormattedStringWithEquivalentMeaning(
    const GURL& url,
    const std::u16string& formatted_url) const {
  // The text is returned unchanged and `url` is not consulted.
  return formatted_url;
}

bool BrowserLocationBarModelDelegate::GetURL(GURL* url) const {
  content::WebContents* contents = GetActiveWebContents();
  // Without an active tab `*url` is left untouched, so callers must check the result before using
  // it.
  if (!contents) {
    return false;
  }
  *url = contents->GetVisibleURL();
  return true;
}

content::NavigationEntry* BrowserLocationBarModelDelegate::GetNavigationEntry()
    const {
  content::WebContents* contents = GetActiveWebContents();
  // Null when there is no active tab, matching the case where GetURL() returns false.
  return contents ? contents->GetController().GetVisibleEntry() : nullptr;
}
