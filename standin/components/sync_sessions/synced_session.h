// Another device's session as sync brings it: its tag, name, last change
// and windows.
//
// Move-only. Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_SYNC_SESSIONS_SYNCED_SESSION_H_
#define STANDIN_COMPONENTS_SYNC_SESSIONS_SYNCED_SESSION_H_

#include <string>
#include <vector>

#include "base/time/time.h"
#include "components/sessions/core/session_types.h"

namespace sync_sessions {

struct SyncedSession {
  // The kind of device, for its icon in menus.
  enum class DeviceType { kDesktop, kPhone, kTablet };

  std::string session_tag;
  std::string session_name;
  base::Time modified_time;
  DeviceType device_type = DeviceType::kDesktop;
  std::vector<sessions::SessionWindow> windows;
};

}  // namespace sync_sessions

#endif  // STANDIN_COMPONENTS_SYNC_SESSIONS_SYNCED_SESSION_H_
