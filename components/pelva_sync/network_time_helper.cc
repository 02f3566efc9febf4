/*
 * Answers requests for the time by posting a task to the stored runner, or to the caller's current
 * one while none is set. An override is bound into the posted callback; without one, the tracker
 * is asked only when the task runs, and the local clock fills in. The fields carry no lock, so
 * setters and requests belong on one sequence.
 */
#include "components/pelva_sync/network_time_helper.h"

#include <utility>

#include "base/functional/bind.h"
#include "base/location.h"
#include "base/logging.h"
#include "components/network_time/network_time_tracker.h"

namespace pelva_sync {

// static
NetworkTimeHelper* NetworkTimeHelper::GetInstance() {
  static base::NoDestructor<NetworkTimeHelper> instance;
  return instance.get();
}

NetworkTimeHelper::NetworkTimeHelper() = default;

NetworkTimeHelper::~NetworkTimeHelper() = default;

void NetworkTimeHelper::SetNetworkTimeTracker(
    network_time::NetworkTimeTracker* tracker,
    scoped_refptr<base::SequencedTaskRunner> runner) {
  tracker_ = tracker;
  runner_ = std::move(runner);
}

void NetworkTimeHelper::SetNetworkTimeOverrideForTesting(
    std::optional<base::Time> time) {
  override_time_ = time;
}

void NetworkTimeHelper::GetNetworkTime(NetworkTimeCallback callback) {
  scoped_refptr<base::SequencedTaskRunner> runner =
      runner_ ? runner_ : base::SequencedTaskRunner::GetCurrentDefault();
  // Bound by value: changing the override after this call does not alter an answer already posted.
  if (override_time_) {
    // Posted too, so that no caller ever sees its answer within the call.
    runner->PostTask(FROM_HERE,
                     base::BindOnce(std::move(callback), *override_time_));
    return;
  }
  // The helper lives as long as the process: no weak pointer is needed.
  runner->PostTask(FROM_HERE,
                   base::BindOnce(&NetworkTimeHelper::GetNetworkTimeOnUIThread,
                                  base::Unretained(this), std::move(callback)));
}

void NetworkTimeHelper::GetNetworkTimeOnUIThread(NetworkTimeCallback callback) {
  std::optional<base::Time> time;
  // Read when the task runs, so a tracker set or reset to null after the request still counts.
  if (tracker_) {
    time = tracker_->GetNetworkTime();
  }
  if (!time) {
    VLOG(1) << "Network time not available, using local time";
    time = base::Time::Now();
  }
  std::move(callback).Run(*time);
}

}  // namespace pelva_sync
