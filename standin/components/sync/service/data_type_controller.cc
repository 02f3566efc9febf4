/*
 * Forwards start, stop and count requests for one data type to its model's delegate, and hands the
 * activation that comes back to the engine. The running flag is set before the delegate is asked,
 * so the answer may arrive at once or later. Without a delegate the type still counts as running
 * but connects nothing.
 */
#include "components/sync/service/data_type_controller.h"

#include <utility>

#include "base/functional/bind.h"

namespace syncer {

DataTypeController::DataTypeController(DataType type,
                                       DataTypeControllerDelegate* delegate)
    : type_(type), delegate_(delegate) {}

DataTypeController::~DataTypeController() = default;

void DataTypeController::Start(const DataTypeActivationRequest& request,
                               SyncEngine* engine) {
  if (running_) {
    return;
  }
  running_ = true;
  if (!delegate_) {
    return;
  }
  // The weak pointer drops an answer that arrives after Stop() or after the controller is gone,
  // when `engine` may no longer exist.
  delegate_->OnSyncStarting(
      request, base::BindOnce(&DataTypeController::OnActivated,
                              weak_ptr_factory_.GetWeakPtr(), engine));
}

void DataTypeController::OnActivated(
    SyncEngine* engine,
    std::unique_ptr<DataTypeActivationResponse> activation) {
  if (running_) {
    engine->ConnectDataType(type_, std::move(activation));
  }
}

void DataTypeController::Stop(SyncStopMetadataFate fate) {
  // An activation still on its way belongs to the engine that stops.
  weak_ptr_factory_.InvalidateWeakPtrs();
  running_ = false;
  if (delegate_) {
    delegate_->OnSyncStopping(fate);
  }
}

void DataTypeController::GetTypeEntitiesCount(
    base::OnceCallback<void(const TypeEntitiesCount&)> callback) const {
  if (!delegate_) {
    TypeEntitiesCount count;
    count.type = type_;
    std::move(callback).Run(count);
    return;
  }
  delegate_->GetTypeEntitiesCount(std::move(callback));
}

}  // namespace syncer
