// The sync chain's own server commands and its change to the scheduler's
// wait after a failed cycle. InstallPelvaSyncEngineHooks() hands both to the
// platform's scheduler once at start-up, and makes the registry's workers
// the chain's own (PelvaDataTypeWorker).
//
//   syncer::InstallPelvaSyncEngineHooks();
//   scheduler.SchedulePermanentlyDeleteAccount(callback);
//
// Threading: the commands run on the sync sequence.

#ifndef COMPONENTS_SYNC_ENGINE_PELVA_SYNC_SERVER_COMMANDS_H_
#define COMPONENTS_SYNC_ENGINE_PELVA_SYNC_SERVER_COMMANDS_H_

#include <memory>

#include "base/functional/callback.h"
#include "base/time/time.h"
#include "components/sync/engine/sync_protocol_error.h"

namespace syncer {

class SyncCycle;
struct WaitInterval;

// The server's answer while the chain's encryption root is not made yet.
inline constexpr char kNigoriRootFolderNotReady[] =
    "nigori root folder entity is not ready yet";
inline constexpr base::TimeDelta kNigoriRootFolderWait = base::Seconds(3);

class PelvaSyncServerCommands {
 public:
  using DeleteAccountCallback =
      base::OnceCallback<void(const SyncProtocolError&)>;

  // Sends one clear-server-data message for the cycle's account and
  // answers with the server's record (the unknown error when no usable
  // answer came). `cycle` outlives the call.
  static void PermanentlyDeleteAccount(SyncCycle* cycle,
                                       DeleteAccountCallback callback);
};

// After a failed cycle: a fixed short throttled wait when the server's
// encryption root is not ready; any other error keeps `wait_interval`.
void OverrideWaitIntervalForNigoriRootFolder(
    const SyncProtocolError& error,
    std::unique_ptr<WaitInterval>* wait_interval);

void InstallPelvaSyncEngineHooks();

}  // namespace syncer

#endif  // COMPONENTS_SYNC_ENGINE_PELVA_SYNC_SERVER_COMMANDS_H_
