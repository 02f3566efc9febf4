// The recently closed tabs and windows of a profile, most recent first, for
// reopening. It loads the previous session's entries once asked, and says
// whether it is restoring an entry right now.
//
//   service->CreateHistoricalTab(contents);
//   service->RestoreMostRecentEntry(open_entry);  // IsRestoring() meanwhile
//
// Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_SESSIONS_CORE_TAB_RESTORE_SERVICE_H_
#define STANDIN_COMPONENTS_SESSIONS_CORE_TAB_RESTORE_SERVICE_H_

#include <deque>
#include <vector>

#include "base/functional/callback.h"
#include "components/keyed_service/core/keyed_service.h"
#include "url/gurl.h"

namespace content {
class WebContents;
}

namespace sessions {

class TabRestoreService : public KeyedService {
 public:
  struct Entry {
    // The platform's stored kinds.
    enum Type { TAB = 0, WINDOW = 3 };
    Type type;
    // A tab's address, or a window's tabs in order.
    std::vector<GURL> urls;
  };

  TabRestoreService();
  ~TabRestoreService() override;

  bool IsLoaded() const { return loaded_; }
  void LoadTabsFromLastSession() { loaded_ = true; }
  bool IsRestoring() const { return restoring_; }
  const std::deque<Entry>& entries() const { return entries_; }

  void CreateHistoricalTab(content::WebContents* contents);
  // A window with `tab_urls` is closing.
  void BrowserClosing(std::vector<GURL> tab_urls);
  // Takes the most recent entry and hands it to `open`, which makes its
  // tabs or window; IsRestoring() holds while it runs. Nothing when empty.
  void RestoreMostRecentEntry(base::OnceCallback<void(const Entry&)> open);

 private:
  bool loaded_ = false;
  bool restoring_ = false;
  std::deque<Entry> entries_;
};

}  // namespace sessions

#endif  // STANDIN_COMPONENTS_SESSIONS_CORE_TAB_RESTORE_SERVICE_H_
