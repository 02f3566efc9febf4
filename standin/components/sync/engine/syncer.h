// One sync cycle's work against the server: a commit of every connected
// type's waiting changes, then one download of updates for every connected
// type from its progress marker.
//
//   SyncProtocolError error;
//   if (!Syncer::SyncShare(&cycle, &error)) scheduler.OnSyncCycleFailed(error);
//
// Threading: the sync sequence.

#ifndef STANDIN_COMPONENTS_SYNC_ENGINE_SYNCER_H_
#define STANDIN_COMPONENTS_SYNC_ENGINE_SYNCER_H_

#include "components/sync/engine/sync_cycle.h"
#include "components/sync/engine/sync_protocol_error.h"

namespace syncer {

class Syncer {
 public:
  // True when both steps succeeded; otherwise `error` tells the server's
  // error, or the unknown error when no usable answer came.
  static bool SyncShare(SyncCycle* cycle, SyncProtocolError* error);
};

}  // namespace syncer

#endif  // STANDIN_COMPONENTS_SYNC_ENGINE_SYNCER_H_
