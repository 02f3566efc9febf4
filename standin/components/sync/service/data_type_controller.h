// One data type as the sync service runs it: started with the engine
// (its model's processor connects to the engine's worker), stopped, and
// asked for its entity counts. A type without a model (bookmarks here) is
// selectable but has nothing to connect and counts nothing.
//
//   DataTypeController controller(DEVICE_INFO, delegate);
//   controller.Start(request, engine);
//
// Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_SYNC_SERVICE_DATA_TYPE_CONTROLLER_H_
#define STANDIN_COMPONENTS_SYNC_SERVICE_DATA_TYPE_CONTROLLER_H_

#include "base/functional/callback.h"
#include "base/memory/weak_ptr.h"
#include "components/sync/base/data_type.h"
#include "components/sync/engine/sync_engine.h"
#include "components/sync/model/data_type_controller_delegate.h"

namespace syncer {

class DataTypeController {
 public:
  // `delegate` (may be null) outlives the controller.
  DataTypeController(DataType type, DataTypeControllerDelegate* delegate);
  DataTypeController(const DataTypeController&) = delete;
  DataTypeController& operator=(const DataTypeController&) = delete;
  ~DataTypeController();

  DataType type() const { return type_; }
  bool is_running() const { return running_; }

  // `engine` outlives the run (until Stop()).
  void Start(const DataTypeActivationRequest& request, SyncEngine* engine);
  void Stop(SyncStopMetadataFate fate);
  void GetTypeEntitiesCount(
      base::OnceCallback<void(const TypeEntitiesCount&)> callback) const;

 private:
  void OnActivated(SyncEngine* engine,
                   std::unique_ptr<DataTypeActivationResponse> activation);

  const DataType type_;
  DataTypeControllerDelegate* const delegate_;
  bool running_ = false;
  base::WeakPtrFactory<DataTypeController> weak_ptr_factory_{this};
};

}  // namespace syncer

#endif  // STANDIN_COMPONENTS_SYNC_SERVICE_DATA_TYPE_CONTROLLER_H_
