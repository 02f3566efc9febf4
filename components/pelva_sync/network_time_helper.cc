#include "components/pelva_sync/network_time_helper.h"

#include <utility>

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

base::Time NetworkTimeHelper::GetNetworkTime() const {
  if (tracker_) {
    if (std::optional<base::Time> time = tracker_->GetNetworkTime()) {
      return *time;
    }
  }
  return base::Time::Now();
}

}  // namespace pelva_sync
