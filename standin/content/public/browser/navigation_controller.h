// A tab's history: its entries, the last committed one and the visible one.
// A new tab holds one initial entry with an empty URL. LoadURL() commits at
// once (there is no network here) and tells the tab's observers.
//
//   contents->GetController().LoadURL(GURL("https://a.example/"));
//   contents->GetController().GetLastCommittedEntry()->GetURL();
//
// Reload() only records the request: the reload's navigation is not run
// here, so a test that needs it drives one itself. An internal page's
// handlers lose their script calls at once, as the reloaded document's
// script has not asked for any answer yet.
//
// Threading: the UI thread.

#ifndef STANDIN_CONTENT_PUBLIC_BROWSER_NAVIGATION_CONTROLLER_H_
#define STANDIN_CONTENT_PUBLIC_BROWSER_NAVIGATION_CONTROLLER_H_

#include <memory>
#include <string>
#include <vector>

#include "content/public/browser/navigation_entry.h"
#include "content/public/browser/reload_type.h"
#include "url/gurl.h"

namespace content {

class NavigationHandle;
class WebContents;

class NavigationController {
 public:
  NavigationController(const NavigationController&) = delete;
  NavigationController& operator=(const NavigationController&) = delete;
  ~NavigationController();

  // Never null: a new tab has its initial entry.
  NavigationEntry* GetVisibleEntry() const;
  NavigationEntry* GetLastCommittedEntry() const;
  int GetLastCommittedEntryIndex() const { return GetEntryCount() - 1; }
  int GetEntryCount() const { return static_cast<int>(entries_.size()); }
  NavigationEntry* GetEntryAtIndex(int index) const;
  // The entry of the navigation under way; null when none.
  NavigationEntry* GetPendingEntry() const { return pending_entry_.get(); }
  // The committed or pending entry with that unique id; null when none.
  NavigationEntry* GetEntryWithUniqueID(int id) const;

  // Commits a main-frame navigation to `url` and reports it finished.
  void LoadURL(const GURL& url);
  // As above, the entry made with `transition` and `referrer`;
  // `extra_headers` are not sent anywhere here.
  void LoadURL(const GURL& url,
               const Referrer& referrer,
               ui::PageTransition transition,
               const std::string& extra_headers);

  // The steps of a navigation that runs its throttles first: the pending
  // entry it loads into, then its commit (as LoadURL() with the pending
  // entry) or its end without one. The entry replaces any pending one.
  NavigationEntry* CreatePendingEntry(const GURL& url,
                                      ui::PageTransition transition,
                                      const Referrer& referrer);
  // REQUIRES: a pending entry; `handle` is its navigation.
  void CommitPendingEntry(NavigationHandle* handle);
  void DiscardPendingEntry() { pending_entry_.reset(); }

  // `check_for_repost`: ask before sending form data again.
  void Reload(ReloadType type, bool check_for_repost);
  // The reloads asked for so far, and the last one's arguments.
  int reload_count() const { return reload_count_; }
  ReloadType last_reload_type() const { return last_reload_type_; }
  bool last_reload_checked_for_repost() const {
    return last_reload_checked_for_repost_;
  }

  // An entry before the last committed one exists.
  bool CanGoBack() const { return !initial_entry_ && GetEntryCount() > 1; }
  // REQUIRES: CanGoBack(). Like Reload(), only records the request.
  void GoBack();
  int go_back_count() const { return go_back_count_; }

 private:
  friend class WebContents;
  explicit NavigationController(WebContents* contents);

  WebContents* const contents_;
  void Commit(std::unique_ptr<NavigationEntry> entry, NavigationHandle* handle);

  std::vector<std::unique_ptr<NavigationEntry>> entries_;
  std::unique_ptr<NavigationEntry> pending_entry_;
  // Whether entries_[0] is still the initial, never committed entry.
  bool initial_entry_ = true;
  int reload_count_ = 0;
  ReloadType last_reload_type_ = ReloadType::NONE;
  bool last_reload_checked_for_repost_ = false;
  int go_back_count_ = 0;
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_BROWSER_NAVIGATION_CONTROLLER_H_
