/*
 * Builds one bridge with its provider, store and processor and answers the getters out of it, so
 * the tracker and provider pointers stay valid as long as the service lives.
 */
#include "components/sync_device_info/device_info_sync_service_impl.h"

#include <utility>

#include "components/sync/model/client_tag_based_data_type_processor.h"

namespace syncer {

// The bridge posts its load task while being constructed, so a default sequenced task runner must
// already be set on the current thread.
DeviceInfoSyncServiceImpl::DeviceInfoSyncServiceImpl(LocalDeviceFacts facts,
                                                     PrefService* prefs)
    : bridge_(std::make_unique<DeviceInfoSyncBridge>(
          std::make_unique<LocalDeviceInfoProviderImpl>(std::move(facts)),
          std::make_unique<DataTypeStore>(),
          std::make_unique<ClientTagBasedDataTypeProcessor>(DEVICE_INFO),
          prefs)) {}

DeviceInfoSyncServiceImpl::~DeviceInfoSyncServiceImpl() = default;

LocalDeviceInfoProvider*
DeviceInfoSyncServiceImpl::GetLocalDeviceInfoProvider() {
  return bridge_->local_device_info_provider();
}

DeviceInfoTracker* DeviceInfoSyncServiceImpl::GetDeviceInfoTracker() {
  return bridge_.get();
}

DataTypeControllerDelegate* DeviceInfoSyncServiceImpl::GetControllerDelegate() {
  return bridge_->change_processor()->GetControllerDelegate();
}

}  // namespace syncer
