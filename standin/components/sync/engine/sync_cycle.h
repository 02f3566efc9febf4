// One sync cycle: a short-lived view of the context with the delegate told
// of what the server says about the client.
// Threading: the sync sequence.

#ifndef STANDIN_COMPONENTS_SYNC_ENGINE_SYNC_CYCLE_H_
#define STANDIN_COMPONENTS_SYNC_ENGINE_SYNC_CYCLE_H_

#include "components/sync/engine/sync_cycle_context.h"
#include "components/sync/engine/sync_protocol_error.h"

namespace syncer {

class SyncCycle {
 public:
  class Delegate {
   public:
    virtual ~Delegate() = default;
    virtual void OnSyncProtocolError(const SyncProtocolError& error) {}
  };

  // Both outlive the cycle.
  SyncCycle(SyncCycleContext* context, Delegate* delegate)
      : context_(context), delegate_(delegate) {}
  SyncCycle(const SyncCycle&) = delete;
  SyncCycle& operator=(const SyncCycle&) = delete;

  SyncCycleContext* context() const { return context_; }
  Delegate* delegate() const { return delegate_; }

 private:
  SyncCycleContext* const context_;
  Delegate* const delegate_;
};

}  // namespace syncer

#endif  // STANDIN_COMPONENTS_SYNC_ENGINE_SYNC_CYCLE_H_
