#ifndef STANDIN_COMPONENTS_SYNC_SERVICE_SYNC_SETUP_IN_PROGRESS_HANDLE_H_
#define STANDIN_COMPONENTS_SYNC_SERVICE_SYNC_SETUP_IN_PROGRESS_HANDLE_H_

#include <utility>

#include "base/functional/callback.h"

namespace syncer {

// While one is alive the service holds its configuration back; the last one
// destroyed lets it go on. Movable neither way: the service counts them.
class SyncSetupInProgressHandle {
 public:
  explicit SyncSetupInProgressHandle(base::OnceClosure on_destroy)
      : on_destroy_(std::move(on_destroy)) {}
  SyncSetupInProgressHandle(const SyncSetupInProgressHandle&) = delete;
  SyncSetupInProgressHandle& operator=(const SyncSetupInProgressHandle&) =
      delete;
  ~SyncSetupInProgressHandle() {
    if (on_destroy_) {
      std::move(on_destroy_).Run();
    }
  }

 private:
  base::OnceClosure on_destroy_;
};

}  // namespace syncer

#endif  // STANDIN_COMPONENTS_SYNC_SERVICE_SYNC_SETUP_IN_PROGRESS_HANDLE_H_
