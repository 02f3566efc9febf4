// One saved navigation of a session's tab, as a session file holds it and as
// it is restored: the address shown for it and the page's encoded state
// (scroll position, form contents).
//
//   sessions::SessionNavigationEntry entry;
//   entry.set_virtual_url(GURL("chrome://history/"));
//
// A plain value: copyable and movable.

#ifndef COMPONENTS_SESSIONS_CORE_SESSION_NAVIGATION_ENTRY_H_
#define COMPONENTS_SESSIONS_CORE_SESSION_NAVIGATION_ENTRY_H_

#include <string>
#include <utility>

#include "url/gurl.h"

namespace sessions {

class SessionNavigationEntry {
 public:
  const GURL& virtual_url() const { return virtual_url_; }
  void set_virtual_url(GURL url) { virtual_url_ = std::move(url); }

  const std::string& encoded_page_state() const { return encoded_page_state_; }
  void set_encoded_page_state(std::string state) {
    encoded_page_state_ = std::move(state);
  }

 private:
  GURL virtual_url_;
  std::string encoded_page_state_;
};

}  // namespace sessions

#endif  // COMPONENTS_SESSIONS_CORE_SESSION_NAVIGATION_ENTRY_H_
