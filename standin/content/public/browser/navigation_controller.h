// A tab's history: its entries, the last committed one and the visible one.
// A new tab holds one initial entry with an empty URL. LoadURL() commits at
// once (there is no network here) and tells the tab's observers.
//
//   contents->GetController().LoadURL(GURL("https://a.example/"));
//   contents->GetController().GetLastCommittedEntry()->GetURL();
//
// Threading: the UI thread.

#ifndef STANDIN_CONTENT_PUBLIC_BROWSER_NAVIGATION_CONTROLLER_H_
#define STANDIN_CONTENT_PUBLIC_BROWSER_NAVIGATION_CONTROLLER_H_

#include <memory>
#include <vector>

#include "content/public/browser/navigation_entry.h"
#include "url/gurl.h"

namespace content {

class WebContents;

class NavigationController {
 public:
  NavigationController(const NavigationController&) = delete;
  NavigationController& operator=(const NavigationController&) = delete;
  ~NavigationController();

  // Never null: a new tab has its initial entry.
  NavigationEntry* GetVisibleEntry() const;
  NavigationEntry* GetLastCommittedEntry() const;
  int GetEntryCount() const { return static_cast<int>(entries_.size()); }
  NavigationEntry* GetEntryAtIndex(int index) const;

  // Commits a main-frame navigation to `url` and reports it finished.
  void LoadURL(const GURL& url);

 private:
  friend class WebContents;
  explicit NavigationController(WebContents* contents);

  WebContents* const contents_;
  std::vector<std::unique_ptr<NavigationEntry>> entries_;
  // Whether entries_[0] is still the initial, never committed entry.
  bool initial_entry_ = true;
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_BROWSER_NAVIGATION_CONTROLLER_H_
