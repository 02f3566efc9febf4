// The sync chain's source of network time: the browser process hands it the
// platform's network time tracker and the UI task runner at start; time
// queries ask the tracker and fall back to local time.
//
//   NetworkTimeHelper::GetInstance()->SetNetworkTimeTracker(tracker, ui);
//   base::Time now = NetworkTimeHelper::GetInstance()->GetNetworkTime();
//
// Threading: the UI thread.

#ifndef COMPONENTS_PELVA_SYNC_NETWORK_TIME_HELPER_H_
#define COMPONENTS_PELVA_SYNC_NETWORK_TIME_HELPER_H_

#include "base/memory/scoped_refptr.h"
#include "base/no_destructor.h"
#include "base/task/sequenced_task_runner.h"
#include "base/time/time.h"

namespace network_time {
class NetworkTimeTracker;
}

namespace pelva_sync {

class NetworkTimeHelper {
 public:
  static NetworkTimeHelper* GetInstance();

  // `tracker` outlives its use here (the browser process owns it).
  void SetNetworkTimeTracker(network_time::NetworkTimeTracker* tracker,
                             scoped_refptr<base::SequencedTaskRunner> runner);
  // The tracker's time, or local time when it knows none.
  base::Time GetNetworkTime() const;

  network_time::NetworkTimeTracker* tracker() const { return tracker_; }
  base::SequencedTaskRunner* ui_task_runner() const { return runner_.get(); }

 private:
  friend class base::NoDestructor<NetworkTimeHelper>;
  NetworkTimeHelper();
  ~NetworkTimeHelper();

  network_time::NetworkTimeTracker* tracker_ = nullptr;
  scoped_refptr<base::SequencedTaskRunner> runner_;
};

}  // namespace pelva_sync

#endif  // COMPONENTS_PELVA_SYNC_NETWORK_TIME_HELPER_H_
