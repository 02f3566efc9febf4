// Test double of a profile's sessions sync: other devices' sessions as the
// test adds them, available until the test says otherwise.
//
//   sync_sessions::FakeSessionSyncService sessions;
//   sessions.AddForeignSession(std::move(session));
//   sessions.GetOpenTabsUIDelegate()->GetAllForeignSessions(&all);
//
// Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_SYNC_SESSIONS_TEST_FAKE_SESSION_SYNC_SERVICE_H_
#define STANDIN_COMPONENTS_SYNC_SESSIONS_TEST_FAKE_SESSION_SYNC_SERVICE_H_

#include <memory>
#include <utility>
#include <vector>

#include "components/sync_sessions/session_sync_service.h"

namespace sync_sessions {

class FakeSessionSyncService : public SessionSyncService,
                               public OpenTabsUIDelegate {
 public:
  void AddForeignSession(std::unique_ptr<SyncedSession> session) {
    sessions_.push_back(std::move(session));
  }
  // Without the delegate the data is not there at all; with it and
  // `answers` false the delegate says it has none to give.
  void set_has_delegate(bool has_delegate) { has_delegate_ = has_delegate; }
  void set_answers(bool answers) { answers_ = answers; }

  // SessionSyncService:
  OpenTabsUIDelegate* GetOpenTabsUIDelegate() override {
    return has_delegate_ ? this : nullptr;
  }

  // OpenTabsUIDelegate:
  bool GetAllForeignSessions(
      std::vector<const SyncedSession*>* sessions) override {
    if (!answers_) {
      return false;
    }
    for (const std::unique_ptr<SyncedSession>& session : sessions_) {
      sessions->push_back(session.get());
    }
    return true;
  }

 private:
  std::vector<std::unique_ptr<SyncedSession>> sessions_;
  bool has_delegate_ = true;
  bool answers_ = true;
};

}  // namespace sync_sessions

#endif  // STANDIN_COMPONENTS_SYNC_SESSIONS_TEST_FAKE_SESSION_SYNC_SERVICE_H_
