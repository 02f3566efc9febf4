// One entry of a tab's history: the address it loaded, the address shown for
// it (its virtual URL), its title and its favicon.
//
//   entry->SetVirtualURL(GURL("https://shown.example/"));
//   entry->GetVirtualURL();  // the virtual URL, or GetURL() when none is set
//
// Threading: the UI thread.

#ifndef STANDIN_CONTENT_PUBLIC_BROWSER_NAVIGATION_ENTRY_H_
#define STANDIN_CONTENT_PUBLIC_BROWSER_NAVIGATION_ENTRY_H_

#include <string>

#include "content/public/common/referrer.h"
#include "ui/base/page_transition_types.h"
#include "url/gurl.h"

namespace content {

// The icon of an entry's page, once the page named one.
struct FaviconStatus {
  bool valid = false;
  GURL url;
};

class NavigationEntry {
 public:
  explicit NavigationEntry(const GURL& url,
                           ui::PageTransition transition = ui::PAGE_TRANSITION_LINK,
                           const Referrer& referrer = Referrer());
  NavigationEntry(const NavigationEntry&) = delete;
  NavigationEntry& operator=(const NavigationEntry&) = delete;
  ~NavigationEntry() = default;

  const GURL& GetURL() const { return url_; }
  void SetURL(const GURL& url) { url_ = url; }
  // Unique in the process, never 0.
  int GetUniqueID() const { return unique_id_; }
  ui::PageTransition GetTransitionType() const { return transition_; }
  const Referrer& GetReferrer() const { return referrer_; }
  // No separate virtual URL is kept when it equals the entry's own URL.
  void SetVirtualURL(const GURL& url) {
    virtual_url_ = url == url_ ? GURL() : url;
  }
  const GURL& GetVirtualURL() const {
    return virtual_url_.is_empty() ? url_ : virtual_url_;
  }
  // The virtual URL as stored: empty when none was set.
  const GURL& virtual_url() const { return virtual_url_; }
  // What the user typed that led here; empty when the navigation was not
  // typed.
  void SetUserTypedURL(const GURL& url) { user_typed_url_ = url; }
  const GURL& GetUserTypedURL() const { return user_typed_url_; }

  void SetTitle(std::u16string title) { title_ = std::move(title); }
  const std::u16string& GetTitle() const { return title_; }

  FaviconStatus& GetFavicon() { return favicon_; }
  const FaviconStatus& GetFavicon() const { return favicon_; }

  // The entry a new contents starts with, before anything commits in it.
  bool IsInitialEntry() const { return is_initial_entry_; }

 private:
  // Marks the initial entry it makes.
  friend class NavigationController;
  bool is_initial_entry_ = false;

  GURL url_;
  const int unique_id_;
  const ui::PageTransition transition_;
  const Referrer referrer_;
  GURL virtual_url_;
  GURL user_typed_url_;
  std::u16string title_;
  FaviconStatus favicon_;
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_BROWSER_NAVIGATION_ENTRY_H_
