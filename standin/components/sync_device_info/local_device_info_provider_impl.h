// This device's own entry: made from the device's fixed facts once sync
// starts and tells the cache GUID, gone when sync data is cleared.
//
//   LocalDeviceInfoProviderImpl provider({.client_name = "Mac", .os_type = 2});
//   provider.Initialize(cache_guid);
//
// Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_SYNC_DEVICE_INFO_LOCAL_DEVICE_INFO_PROVIDER_IMPL_H_
#define STANDIN_COMPONENTS_SYNC_DEVICE_INFO_LOCAL_DEVICE_INFO_PROVIDER_IMPL_H_

#include <optional>
#include <string>

#include "components/sync/protocol/sync.pb.h"
#include "components/sync_device_info/local_device_info_provider.h"

namespace syncer {

struct LocalDeviceFacts {
  std::string client_name;
  int os_type = 0;
  int form_factor = 0;
  std::string chrome_version;
};

class LocalDeviceInfoProviderImpl : public LocalDeviceInfoProvider {
 public:
  explicit LocalDeviceInfoProviderImpl(LocalDeviceFacts facts);
  ~LocalDeviceInfoProviderImpl() override;

  void Initialize(const std::string& cache_guid);
  void Clear();

  // Null before Initialize().
  const DeviceInfo* GetLocalDeviceInfo() const override;
  // The entry as stored and sent, stamped `now`. REQUIRES: initialized.
  sync_pb::DeviceInfoSpecifics MakeLocalSpecifics(base::Time now) const;

 private:
  const LocalDeviceFacts facts_;
  std::string cache_guid_;
  std::optional<DeviceInfo> local_;
};

}  // namespace syncer

#endif  // STANDIN_COMPONENTS_SYNC_DEVICE_INFO_LOCAL_DEVICE_INFO_PROVIDER_IMPL_H_
