#include "chrome/browser/ui/browser_tab_strip_model_delegate.h"

#include "chrome/browser/sessions/tab_restore_service_factory.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/unload_controller.h"
#include "components/sessions/core/tab_restore_service.h"

namespace chrome {

BrowserTabStripModelDelegate::BrowserTabStripModelDelegate(Browser* browser)
    : browser_(browser) {}

BrowserTabStripModelDelegate::~BrowserTabStripModelDelegate() = default;

Browser* BrowserTabStripModelDelegate::GetBrowser() {
  return browser_;
}

bool BrowserTabStripModelDelegate::CanMoveTabsToWindow(
    const std::vector<int>& indices) {
  return browser_->is_type_normal();
}

void BrowserTabStripModelDelegate::CreateHistoricalTab(
    content::WebContents* contents) {
  // A closing window's tabs are kept as its window entry.
  if (!browser_->is_type_normal() ||
      browser_->unload_controller()->closing_started()) {
    return;
  }
  if (sessions::TabRestoreService* service =
          TabRestoreServiceFactory::GetForProfile(browser_->profile())) {
    service->CreateHistoricalTab(contents);
  }
}

}  // namespace chrome
