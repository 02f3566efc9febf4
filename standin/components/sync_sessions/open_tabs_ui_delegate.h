// The synced sessions of other devices, as menus show them.
//
//   std::vector<const SyncedSession*> sessions;
//   if (delegate->GetAllForeignSessions(&sessions)) { ... }
//
// Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_SYNC_SESSIONS_OPEN_TABS_UI_DELEGATE_H_
#define STANDIN_COMPONENTS_SYNC_SESSIONS_OPEN_TABS_UI_DELEGATE_H_

#include <vector>

#include "components/sync_sessions/synced_session.h"

namespace sync_sessions {

class OpenTabsUIDelegate {
 public:
  virtual ~OpenTabsUIDelegate() = default;
  // False when the data is not available. The sessions stay valid until
  // the data next changes.
  virtual bool GetAllForeignSessions(
      std::vector<const SyncedSession*>* sessions) = 0;
};

}  // namespace sync_sessions

#endif  // STANDIN_COMPONENTS_SYNC_SESSIONS_OPEN_TABS_UI_DELEGATE_H_
