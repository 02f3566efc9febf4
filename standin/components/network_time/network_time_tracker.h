// The browser's network time: the time a trusted server last reported,
// carried forward by the local tick clock. Until a server has answered it
// knows nothing, and callers fall back to the local clock.
//
// Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_NETWORK_TIME_NETWORK_TIME_TRACKER_H_
#define STANDIN_COMPONENTS_NETWORK_TIME_NETWORK_TIME_TRACKER_H_

#include <optional>

#include "base/time/time.h"

namespace network_time {

class NetworkTimeTracker {
 public:
  NetworkTimeTracker();
  NetworkTimeTracker(const NetworkTimeTracker&) = delete;
  NetworkTimeTracker& operator=(const NetworkTimeTracker&) = delete;
  ~NetworkTimeTracker();

  // The network time now, or nullopt when no server has answered yet.
  std::optional<base::Time> GetNetworkTime() const;
  // A server's answer, received at `at` on the tick clock.
  void UpdateNetworkTime(base::Time network_time, base::TimeTicks at);

 private:
  std::optional<base::Time> network_time_;
  base::TimeTicks ticks_at_time_;
};

}  // namespace network_time

#endif  // STANDIN_COMPONENTS_NETWORK_TIME_NETWORK_TIME_TRACKER_H_
