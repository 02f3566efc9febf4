/*
 * Extrapolates the last reported time by the ticks elapsed since it arrived, so changing the local
 * wall clock does not move the result.
 */
#include "components/network_time/network_time_tracker.h"

namespace network_time {

NetworkTimeTracker::NetworkTimeTracker() = default;

NetworkTimeTracker::~NetworkTimeTracker() = default;

std::optional<base::Time> NetworkTimeTracker::GetNetworkTime() const {
  if (!network_time_) {
    return std::nullopt;
  }
  // A report of 12:00:00 received 5 seconds ago gives 12:00:05.
  return *network_time_ + (base::TimeTicks::Now() - ticks_at_time_);
}

void NetworkTimeTracker::UpdateNetworkTime(base::Time network_time,
                                           base::TimeTicks at) {
  network_time_ = network_time;
  ticks_at_time_ = at;
}

}  // namespace network_time
