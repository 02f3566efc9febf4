// The one path of every request to the sync server: the required fields
// added, the message posted, the answer parsed, and the answer's error
// turned into the engine's protocol error record.
//
//   SyncerProtoUtil::AddRequiredFieldsToClientToServerMessage(cycle, &msg);
//   SyncerError result = SyncerProtoUtil::PostClientToServerMessage(
//       msg, &response, cycle, nullptr);
//
// Threading: the sync sequence.

#ifndef STANDIN_COMPONENTS_SYNC_ENGINE_SYNCER_PROTO_UTIL_H_
#define STANDIN_COMPONENTS_SYNC_ENGINE_SYNCER_PROTO_UTIL_H_

#include "components/sync/base/data_type.h"
#include "components/sync/engine/sync_protocol_error.h"
#include "components/sync/engine/syncer_error.h"
#include "components/sync/protocol/sync.pb.h"

namespace syncer {

class SyncCycle;
class SyncCycleContext;

class SyncerProtoUtil {
 public:
  static void AddRequiredFieldsToClientToServerMessage(
      const SyncCycle* cycle,
      sync_pb::ClientToServerMessage* msg);

  // Posts `msg` and parses the answer into `response` (which keeps its
  // defaults when none usable came). `partial_failure_data_types` may be
  // null.
  static SyncerError PostClientToServerMessage(
      const sync_pb::ClientToServerMessage& msg,
      sync_pb::ClientToServerResponse* response,
      SyncCycle* cycle,
      DataTypeSet* partial_failure_data_types);

  static SyncProtocolError GetProtocolErrorFromResponse(
      const sync_pb::ClientToServerResponse& response,
      SyncCycleContext* context);
};

}  // namespace syncer

#endif  // STANDIN_COMPONENTS_SYNC_ENGINE_SYNCER_PROTO_UTIL_H_
