/*
 * Keeps closed tabs and windows at the front of a deque and reopens them from there. One flag, set
 * while the open callback runs, keeps closings during a restore out of the list.
 */
#include "components/sessions/core/tab_restore_service.h"

#include <utility>

#include "content/public/browser/web_contents.h"

namespace sessions {

TabRestoreService::TabRestoreService() = default;

TabRestoreService::~TabRestoreService() = default;

void TabRestoreService::CreateHistoricalTab(content::WebContents* contents) {
  // Restoring brings tabs back; their closing is not history.
  if (restoring_) {
    return;
  }
  entries_.push_front({Entry::TAB, {contents->GetLastCommittedURL()}});
}

void TabRestoreService::BrowserClosing(std::vector<GURL> tab_urls) {
  if (restoring_ || tab_urls.empty()) {
    return;
  }
  entries_.push_front({Entry::WINDOW, std::move(tab_urls)});
}

void TabRestoreService::RestoreMostRecentEntry(
    base::OnceCallback<void(const Entry&)> open) {
  if (entries_.empty()) {
    return;
  }
  // Moved out and popped before `open` runs, so entries() no longer lists it by then.
  Entry entry = std::move(entries_.front());
  entries_.pop_front();
  restoring_ = true;
  std::move(open).Run(entry);
  restoring_ = false;
}

}  // namespace sessions
