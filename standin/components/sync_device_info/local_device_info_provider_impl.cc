/*
 * Combines the device's fixed facts with the cache GUID into specifics and a cached DeviceInfo.
 * Clear() drops the GUID and the DeviceInfo but keeps the facts, so Initialize() can follow again.
 */
#include "components/sync_device_info/local_device_info_provider_impl.h"

#include <utility>

#include "base/check.h"

namespace syncer {

LocalDeviceInfoProviderImpl::LocalDeviceInfoProviderImpl(LocalDeviceFacts facts)
    : facts_(std::move(facts)) {}

LocalDeviceInfoProviderImpl::~LocalDeviceInfoProviderImpl() = default;

void LocalDeviceInfoProviderImpl::Initialize(const std::string& cache_guid) {
  cache_guid_ = cache_guid;
  // The GUID must be set before this, as MakeLocalSpecifics() CHECKs it; the null time leaves the
  // cached entry without an update timestamp.
  local_ = DeviceInfo::FromSpecifics(MakeLocalSpecifics(base::Time()));
}

void LocalDeviceInfoProviderImpl::Clear() {
  cache_guid_.clear();
  local_.reset();
}

const DeviceInfo* LocalDeviceInfoProviderImpl::GetLocalDeviceInfo() const {
  return local_ ? &*local_ : nullptr;
}

sync_pb::DeviceInfoSpecifics LocalDeviceInfoProviderImpl::MakeLocalSpecifics(
    base::Time now) const {
  CHECK(!cache_guid_.empty());
  sync_pb::DeviceInfoSpecifics specifics;
  specifics.set_cache_guid(cache_guid_);
  specifics.set_client_name(facts_.client_name);
  specifics.set_os_type(facts_.os_type);
  specifics.set_device_form_factor(facts_.form_factor);
  specifics.set_chrome_version(facts_.chrome_version);
  if (!now.is_null()) {
    specifics.set_last_updated_timestamp(now.InMillisecondsSinceUnixEpoch());
  }
  return specifics;
}

}  // namespace syncer
