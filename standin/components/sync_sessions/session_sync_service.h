// A profile's sessions sync: the other devices' windows and tabs, for the
// menus and pages that list them.
//
//   sync_sessions::OpenTabsUIDelegate* open_tabs =
//       service->GetOpenTabsUIDelegate();  // null: no data yet
//
// No sessions model runs in this build, so this service never has the data;
// tests put a fake in its place (FakeSessionSyncService).
// Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_SYNC_SESSIONS_SESSION_SYNC_SERVICE_H_
#define STANDIN_COMPONENTS_SYNC_SESSIONS_SESSION_SYNC_SERVICE_H_

#include "components/keyed_service/core/keyed_service.h"
#include "components/sync_sessions/open_tabs_ui_delegate.h"

namespace sync_sessions {

class SessionSyncService : public KeyedService {
 public:
  SessionSyncService() = default;
  SessionSyncService(const SessionSyncService&) = delete;
  SessionSyncService& operator=(const SessionSyncService&) = delete;
  ~SessionSyncService() override = default;

  // Null while the other devices' sessions are not available. The delegate
  // lives as long as the service.
  virtual OpenTabsUIDelegate* GetOpenTabsUIDelegate() { return nullptr; }
};

}  // namespace sync_sessions

#endif  // STANDIN_COMPONENTS_SYNC_SESSIONS_SESSION_SYNC_SERVICE_H_
