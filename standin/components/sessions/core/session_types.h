// A session's tabs and windows as sessions store them: a tab with its id
// and navigations (the last is the one shown), a window with its tabs.
//
// Threading: plain data.

#ifndef STANDIN_COMPONENTS_SESSIONS_CORE_SESSION_TYPES_H_
#define STANDIN_COMPONENTS_SESSIONS_CORE_SESSION_TYPES_H_

#include <memory>
#include <string>
#include <vector>

#include "components/sessions/core/session_id.h"
#include "url/gurl.h"

namespace sessions {

struct SerializedNavigationEntry {
  std::u16string title;
  GURL virtual_url;
};

struct SessionTab {
  SessionID tab_id = SessionID::InvalidValue();
  std::vector<SerializedNavigationEntry> navigations;
};

struct SessionWindow {
  std::vector<std::unique_ptr<SessionTab>> tabs;
};

}  // namespace sessions

#endif  // STANDIN_COMPONENTS_SESSIONS_CORE_SESSION_TYPES_H_
