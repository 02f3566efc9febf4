/*
 * Sends the account deletion message and shortens the scheduler's wait while the server's
 * encryption root is missing. Nothing here keeps state: the functions are handed to the scheduler
 * and the registry through static setters, so they apply to the whole process.
 */
#include "components/sync/engine/pelva_sync_server_commands.h"

#include <utility>

#include "base/check.h"
#include "base/logging.h"
#include "components/sync/engine/data_type_registry.h"
#include "components/sync/engine/pelva_data_type_worker.h"
#include "components/sync/engine/sync_cycle.h"
#include "components/sync/engine/sync_scheduler_impl.h"
#include "components/sync/engine/syncer_proto_util.h"
#include "components/sync/protocol/sync.pb.h"

namespace syncer {

// static
void PelvaSyncServerCommands::PermanentlyDeleteAccount(
    SyncCycle* cycle,
    DeleteAccountCallback callback) {
  // Fails before anything is sent, rather than after the server has been told to clear the data.
  CHECK(callback);
  sync_pb::ClientToServerMessage message;
  message.set_share(cycle->context()->account_name());
  message.set_message_contents(
      sync_pb::ClientToServerMessage::CLEAR_SERVER_DATA);
  SyncerProtoUtil::AddRequiredFieldsToClientToServerMessage(cycle, &message);

  // Stays at its defaults (error code unknown) when no answer arrives.
  sync_pb::ClientToServerResponse response;
  const SyncerError post_result = SyncerProtoUtil::PostClientToServerMessage(
      message, &response, cycle, /*partial_failure_data_types=*/nullptr);

  // A failed post is only logged. Control goes on, so the callback is still answered, from a
  // response that may be empty.
  if (post_result.type() != SyncerError::Type::kSuccess) {
    VLOG(1) << "[PelvaSync] " << __func__
            << " Post ClearServerData failed post_result="
            << static_cast<int>(post_result.type()) << " "
            << post_result.ToString();
  }
  if (response.has_error_code()) {
    VLOG(1) << "[PelvaSync] " << __func__
            << " response.error_code()=" << response.error_code();
  }
  if (response.has_error_message()) {
    VLOG(1) << "[PelvaSync] " << __func__
            << " response.error_message()=" << response.error_message();
  }

  SyncProtocolError error =
      SyncerProtoUtil::GetProtocolErrorFromResponse(response, cycle->context());
  // Replaces the record's description with the top-level message, which is empty when the server
  // sent none.
  error.error_description = response.error_message();
  std::move(callback).Run(error);
}

void OverrideWaitIntervalForNigoriRootFolder(
    const SyncProtocolError& error,
    std::unique_ptr<WaitInterval>* wait_interval) {
  // The whole text must match; a message lacking the final "yet" keeps the wait already chosen. On
  // a match that wait is discarded, whatever its mode or length.
  if (error.error_description != kNigoriRootFolderNotReady) {
    return;
  }
  VLOG(1) << "Got nigori root folder error from sync server. Override wait "
             "interval to 3 sec";
  *wait_interval = std::make_unique<WaitInterval>(
      WaitInterval::BlockingMode::THROTTLED, kNigoriRootFolderWait);
}

// Call it before data types connect, or their workers come from the platform's own factory.
// Calling it again just sets the same functions.
void InstallPelvaSyncEngineHooks() {
  SyncSchedulerImpl::SetPermanentlyDeleteAccountCommand(
      &PelvaSyncServerCommands::PermanentlyDeleteAccount);
  SyncSchedulerImpl::SetFailedCycleWaitHook(
      &OverrideWaitIntervalForNigoriRootFolder);
  DataTypeRegistry::SetWorkerFactory(&PelvaDataTypeWorker::Create);
}

}  // namespace syncer
