/*
 * Gives each eligible profile a device-info sync service, built on first request by the single
 * factory instance. The new service is handed a fixed description of this machine, with the
 * running version, and the profile's preferences.
 */
#include "chrome/browser/sync/device_info_sync_service_factory.h"

#include "chrome/browser/profiles/profile.h"
#include "components/sync_device_info/device_info_sync_service_impl.h"
#include "components/version_info/version_info.h"

namespace {
// The device-info numbers of a Mac desktop.
constexpr int kOsTypeMac = 2;
constexpr int kFormFactorDesktop = 1;
}  // namespace

// static
DeviceInfoSyncServiceFactory* DeviceInfoSyncServiceFactory::GetInstance() {
  static base::NoDestructor<DeviceInfoSyncServiceFactory> instance;
  return instance.get();
}

// static
syncer::DeviceInfoSyncService* DeviceInfoSyncServiceFactory::GetForProfile(
    Profile* profile) {
  // The builder's implementation class is stored as a KeyedService and returned here as the
  // interface callers use.
  return static_cast<syncer::DeviceInfoSyncService*>(
      GetInstance()->GetServiceForBrowserContext(profile, /*create=*/true));
}

DeviceInfoSyncServiceFactory::DeviceInfoSyncServiceFactory()
    : ProfileKeyedServiceFactory("DeviceInfoSyncService") {}

DeviceInfoSyncServiceFactory::~DeviceInfoSyncServiceFactory() = default;

std::unique_ptr<KeyedService>
DeviceInfoSyncServiceFactory::BuildServiceInstanceForBrowserContext(
    content::BrowserContext* context) const {
  // The preferences are passed as a raw pointer that the profile owns. The facts are gathered
  // once, when the service is built.
  return std::make_unique<syncer::DeviceInfoSyncServiceImpl>(
      syncer::LocalDeviceFacts{"Mac", kOsTypeMac, kFormFactorDesktop,
                               version_info::GetVersionNumber()},
      Profile::FromBrowserContext(context)->GetPrefs());
}
