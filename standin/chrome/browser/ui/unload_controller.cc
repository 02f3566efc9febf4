#include "chrome/browser/ui/unload_controller.h"

#include <vector>

#include "chrome/browser/sessions/tab_restore_service_factory.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "components/sessions/core/tab_restore_service.h"
#include "content/public/browser/web_contents.h"

UnloadController::UnloadController(Browser* browser) : browser_(browser) {
  browser_->tab_strip_model()->AddObserver(this);
}

UnloadController::~UnloadController() = default;

bool UnloadController::ShouldCloseWindow() {
  // No page here runs unload handlers, so a window may close once asked.
  if (closing_state_ == ClosingState::kNotClosing) {
    closing_state_ = ClosingState::kReadyToClose;
  }
  return true;
}

void UnloadController::OnWindowClosing() {
  closing_started_ = true;
  TabStripModel* tabs = browser_->tab_strip_model();
  if (browser_->is_type_normal() && !tabs->empty()) {
    if (sessions::TabRestoreService* service =
            TabRestoreServiceFactory::GetForProfile(browser_->profile())) {
      std::vector<GURL> urls;
      for (int i = 0; i < tabs->count(); ++i) {
        urls.push_back(tabs->GetWebContentsAt(i)->GetLastCommittedURL());
      }
      service->BrowserClosing(std::move(urls));
    }
  }
  if (HandleWindowClosing()) {
    return;
  }
  // With no tabs left the window completes its close itself.
  if (!tabs->empty()) {
    tabs->CloseAllTabs();
  }
}

void UnloadController::CancelWindowClose() {
  closing_state_ = ClosingState::kNotClosing;
  close_confirmed_ = false;
}

void UnloadController::TabStripEmpty() {
  // Nothing may add tabs to a window that is about to close.
  closing_state_ = ClosingState::kReadyToClose;
}

bool UnloadController::HandleWindowClosing() {
  return false;
}
