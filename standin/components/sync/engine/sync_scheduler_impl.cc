/*
 * Turns requests for a sync cycle into at most one posted task and runs the cycle through
 * Syncer::SyncShare. A success drops the wait. A failure picks a new wait, and a delayed task ends
 * it and asks again. Three flags carry this: cycle_posted_ for a task under way, waiting_ for a
 * timer under way, and cycle_wanted_ for a request parked until the timer ends or a token comes.
 * Account deletion has its own task and looks at none of them.
 */
#include "components/sync/engine/sync_scheduler_impl.h"

#include <algorithm>
#include <utility>

#include "base/check.h"
#include "base/functional/bind.h"
#include "base/task/sequenced_task_runner.h"
#include "components/sync/engine/syncer.h"

namespace syncer {

namespace {

// Shared by every scheduler in the process, and null until a setter installs them.
SyncSchedulerImpl::PermanentlyDeleteAccountCommand g_delete_account_command =
    nullptr;
SyncSchedulerImpl::FailedCycleWaitHook g_failed_cycle_wait_hook = nullptr;

}  // namespace

SyncSchedulerImpl::SyncSchedulerImpl(SyncCycleContext* context)
    : context_(context) {}

SyncSchedulerImpl::~SyncSchedulerImpl() = default;

// static
void SyncSchedulerImpl::SetPermanentlyDeleteAccountCommand(
    PermanentlyDeleteAccountCommand command) {
  g_delete_account_command = command;
}

// static
void SyncSchedulerImpl::SetFailedCycleWaitHook(FailedCycleWaitHook hook) {
  g_failed_cycle_wait_hook = hook;
}

void SyncSchedulerImpl::SchedulePermanentlyDeleteAccount(
    DeleteAccountCallback callback) {
  CHECK(callback);
  base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
      FROM_HERE,
      base::BindOnce(&SyncSchedulerImpl::RunPermanentlyDeleteAccount,
                     weak_ptr_factory_.GetWeakPtr(), std::move(callback)));
}

void SyncSchedulerImpl::RunPermanentlyDeleteAccount(
    DeleteAccountCallback callback) {
  CHECK(g_delete_account_command)
      << "no account-deletion command was installed";
  // The cycle is a local that ends with this method, so the command may use the pointer only
  // within the call.
  SyncCycle cycle(context_, this);
  g_delete_account_command(&cycle, std::move(callback));
}

void SyncSchedulerImpl::ScheduleSyncCycle() {
  if (waiting_) {
    cycle_wanted_ = true;
    return;
  }
  // Several requests before the task runs give one cycle.
  if (cycle_posted_) {
    return;
  }
  cycle_posted_ = true;
  base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
      FROM_HERE, base::BindOnce(&SyncSchedulerImpl::RunScheduledCycle,
                                weak_ptr_factory_.GetWeakPtr()));
}

void SyncSchedulerImpl::RunScheduledCycle() {
  // Cleared before the cycle runs, so that a request made during it can post a new task.
  cycle_posted_ = false;
  // A direct RunSyncCycleNow() may have failed since the task was posted. It set cycle_wanted_
  // too, so returning here loses no request.
  if (waiting_) {
    return;
  }
  // A request without a token could only be refused.
  if (context_->connection_manager()->access_token().empty()) {
    cycle_wanted_ = true;
    return;
  }
  RunSyncCycleNow();
}

void SyncSchedulerImpl::OnCredentialsUpdated() {
  // During a wait the flag stays set for OnWaitEnded().
  if (cycle_wanted_ && !waiting_) {
    cycle_wanted_ = false;
    ScheduleSyncCycle();
  }
}

bool SyncSchedulerImpl::RunSyncCycleNow() {
  SyncCycle cycle(context_, this);
  SyncProtocolError error;
  if (!Syncer::SyncShare(&cycle, &error)) {
    // Must come before the timer below, which reads the length chosen here.
    OnSyncCycleFailed(error);
    if (error.action != UNKNOWN_ACTION && cycle_observer_.on_actionable_error) {
      cycle_observer_.on_actionable_error.Run(error);
    }
    // Keeps a single timer: a failure during a wait posts no second one.
    if (!waiting_) {
      waiting_ = true;
      cycle_wanted_ = true;
      base::SequencedTaskRunner::GetCurrentDefault()->PostDelayedTask(
          FROM_HERE,
          base::BindOnce(&SyncSchedulerImpl::OnWaitEnded,
                         weak_ptr_factory_.GetWeakPtr()),
          wait_interval_->length);
    }
    return false;
  }
  OnSyncCycleSucceeded();
  if (cycle_observer_.on_cycle_completed) {
    cycle_observer_.on_cycle_completed.Run();
  }
  return true;
}

void SyncSchedulerImpl::OnWaitEnded() {
  // Must be false first, or ScheduleSyncCycle() would only park the request again.
  waiting_ = false;
  if (cycle_wanted_) {
    cycle_wanted_ = false;
    ScheduleSyncCycle();
  }
}

void SyncSchedulerImpl::OnSyncCycleFailed(const SyncProtocolError& error) {
  if (!wait_interval_ ||
      wait_interval_->mode != WaitInterval::BlockingMode::THROTTLED) {
    // Successive failures wait 30, 60, 120, 240 and 480 seconds, then 600, since 960 exceeds the
    // cap.
    const base::TimeDelta next =
        wait_interval_ ? std::min(wait_interval_->length * 2, kMaxBackoff)
                       : kInitialBackoff;
    wait_interval_ = std::make_unique<WaitInterval>(
        WaitInterval::BlockingMode::EXPONENTIAL_BACKOFF, next);
  }
  // Runs last, so it overrides the choice above. A THROTTLED wait set here survives later failures
  // until a success resets it.
  if (g_failed_cycle_wait_hook) {
    g_failed_cycle_wait_hook(error, &wait_interval_);
  }
}

}  // namespace syncer
