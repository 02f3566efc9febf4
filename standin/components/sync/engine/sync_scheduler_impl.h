// Schedules the engine's sync cycles and the waits between failed ones: a
// failed cycle keeps a throttled wait already running, or enters
// exponential backoff, and the next cycle runs when the wait ends. An embedder may change the wait after a failure and
// supply the account-deletion command through the two hooks below.
//
//   SyncSchedulerImpl scheduler(&context);
//   scheduler.OnSyncCycleFailed(error);   // scheduler.wait_interval()
//
// Threading: the sync sequence; the hooks are installed once at start-up.

#ifndef STANDIN_COMPONENTS_SYNC_ENGINE_SYNC_SCHEDULER_IMPL_H_
#define STANDIN_COMPONENTS_SYNC_ENGINE_SYNC_SCHEDULER_IMPL_H_

#include <memory>

#include <utility>

#include "base/functional/callback.h"
#include "base/memory/weak_ptr.h"
#include "base/time/time.h"
#include "components/sync/engine/sync_cycle.h"
#include "components/sync/engine/sync_protocol_error.h"

namespace syncer {

class SyncCycleContext;

struct WaitInterval {
  enum class BlockingMode {
    EXPONENTIAL_BACKOFF,
    THROTTLED,
  };
  WaitInterval(BlockingMode mode, base::TimeDelta length)
      : mode(mode), length(length) {}

  BlockingMode mode;
  base::TimeDelta length;
};

class SyncSchedulerImpl : public SyncCycle::Delegate {
 public:
  using DeleteAccountCallback =
      base::OnceCallback<void(const SyncProtocolError&)>;
  // Runs the deletion on `cycle`; answers through the callback.
  using PermanentlyDeleteAccountCommand = void (*)(SyncCycle* cycle,
                                                   DeleteAccountCallback);
  // May replace the wait the scheduler chose after the failed cycle that
  // ended with `error`.
  using FailedCycleWaitHook =
      void (*)(const SyncProtocolError& error,
               std::unique_ptr<WaitInterval>* wait_interval);

  // What the scheduler tells its owner after each cycle.
  struct CycleObserver {
    base::RepeatingClosure on_cycle_completed;
    // The server's error carried an action for the client.
    base::RepeatingCallback<void(const SyncProtocolError&)>
        on_actionable_error;
  };

  static constexpr base::TimeDelta kInitialBackoff = base::Seconds(30);
  static constexpr base::TimeDelta kMaxBackoff = base::Minutes(10);

  // `context` outlives the scheduler.
  explicit SyncSchedulerImpl(SyncCycleContext* context);
  SyncSchedulerImpl(const SyncSchedulerImpl&) = delete;
  SyncSchedulerImpl& operator=(const SyncSchedulerImpl&) = delete;
  ~SyncSchedulerImpl() override;

  static void SetPermanentlyDeleteAccountCommand(
      PermanentlyDeleteAccountCommand command);
  static void SetFailedCycleWaitHook(FailedCycleWaitHook hook);

  // REQUIRES: `callback` is set. Runs outside the job queue, once, whatever
  // the wait; dropped unanswered when the scheduler goes first.
  void SchedulePermanentlyDeleteAccount(DeleteAccountCallback callback);

  void set_cycle_observer(CycleObserver observer) {
    cycle_observer_ = std::move(observer);
  }

  // Asks for a sync cycle soon: at once, or once a running wait ends. No
  // cycle runs before the connection has a token.
  void ScheduleSyncCycle();
  // Runs a cycle within the call, whatever the wait; true on success.
  bool RunSyncCycleNow();
  // A cycle asked for before there was a token runs now.
  void OnCredentialsUpdated();

  // A sync cycle failed with `error`: choose the wait before the next one.
  void OnSyncCycleFailed(const SyncProtocolError& error);
  void OnSyncCycleSucceeded() { wait_interval_.reset(); }

  // Null while no wait is running.
  const WaitInterval* wait_interval() const { return wait_interval_.get(); }

 private:
  void RunPermanentlyDeleteAccount(DeleteAccountCallback callback);
  void RunScheduledCycle();
  void OnWaitEnded();

  SyncCycleContext* const context_;
  std::unique_ptr<WaitInterval> wait_interval_;
  CycleObserver cycle_observer_;
  bool cycle_posted_ = false;
  bool waiting_ = false;
  // A cycle was asked for while a wait ran.
  bool cycle_wanted_ = false;
  base::WeakPtrFactory<SyncSchedulerImpl> weak_ptr_factory_{this};
};

}  // namespace syncer

#endif  // STANDIN_COMPONENTS_SYNC_ENGINE_SYNC_SCHEDULER_IMPL_H_
