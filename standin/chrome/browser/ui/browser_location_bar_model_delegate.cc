#include "chrome/browser/ui/browser_location_bar_model_delegate.h"

#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"

BrowserLocationBarModelDelegate::BrowserLocationBarModelDelegate(
    Browser* browser)
    : browser_(browser) {}

BrowserLocationBarModelDelegate::~BrowserLocationBarModelDelegate() = default;

content::WebContents* BrowserLocationBarModelDelegate::GetActiveWebContents()
    const {
  return browser_->tab_strip_model()->GetActiveWebContents();
}
