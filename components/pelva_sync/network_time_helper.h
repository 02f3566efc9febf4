// The sync chain's source of network time: the browser process hands it the
// platform's network time tracker and the UI task runner at start, which it
// keeps for the life of the process. Answers come in a later task: the
// override time when a test set one, else the tracker's time, else (no
// tracker yet, or a tracker that knows no time) the local clock.
//
//   NetworkTimeHelper::GetInstance()->SetNetworkTimeTracker(tracker, ui);
//   NetworkTimeHelper::GetInstance()->GetNetworkTime(
//       base::BindOnce(&Manager::OnTime, weak_factory_.GetWeakPtr()));
//
// Threading: the UI thread.

#ifndef COMPONENTS_PELVA_SYNC_NETWORK_TIME_HELPER_H_
#define COMPONENTS_PELVA_SYNC_NETWORK_TIME_HELPER_H_

#include <optional>

#include "base/functional/callback.h"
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
  using NetworkTimeCallback = base::OnceCallback<void(const base::Time&)>;

  static NetworkTimeHelper* GetInstance();

  // `tracker` outlives its use here (the browser process owns it).
  void SetNetworkTimeTracker(network_time::NetworkTimeTracker* tracker,
                             scoped_refptr<base::SequencedTaskRunner> runner);
  void GetNetworkTime(NetworkTimeCallback callback);

  void SetNetworkTimeOverrideForTesting(std::optional<base::Time> time);

  network_time::NetworkTimeTracker* tracker() const { return tracker_; }
  base::SequencedTaskRunner* ui_task_runner() const { return runner_.get(); }

 private:
  friend class base::NoDestructor<NetworkTimeHelper>;
  NetworkTimeHelper();
  ~NetworkTimeHelper();

  void GetNetworkTimeOnUIThread(NetworkTimeCallback callback);

  network_time::NetworkTimeTracker* tracker_ = nullptr;
  scoped_refptr<base::SequencedTaskRunner> runner_;
  std::optional<base::Time> override_time_;
};

}  // namespace pelva_sync

#endif  // COMPONENTS_PELVA_SYNC_NETWORK_TIME_HELPER_H_
