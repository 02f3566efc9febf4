// Each original profile's device-info sync service: this Mac desktop's
// entry and the chain's device list.
//
//   syncer::DeviceInfoSyncService* device_info =
//       DeviceInfoSyncServiceFactory::GetForProfile(profile);
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_SYNC_DEVICE_INFO_SYNC_SERVICE_FACTORY_H_
#define STANDIN_CHROME_BROWSER_SYNC_DEVICE_INFO_SYNC_SERVICE_FACTORY_H_

#include <memory>

#include "base/no_destructor.h"
#include "chrome/browser/profiles/profile_keyed_service_factory.h"

class Profile;

namespace syncer {
class DeviceInfoSyncService;
}

class DeviceInfoSyncServiceFactory : public ProfileKeyedServiceFactory {
 public:
  static DeviceInfoSyncServiceFactory* GetInstance();
  // Built on first use; null for an off-the-record profile.
  static syncer::DeviceInfoSyncService* GetForProfile(Profile* profile);

 private:
  friend class base::NoDestructor<DeviceInfoSyncServiceFactory>;
  DeviceInfoSyncServiceFactory();
  ~DeviceInfoSyncServiceFactory() override;

  std::unique_ptr<KeyedService> BuildServiceInstanceForBrowserContext(
      content::BrowserContext* context) const override;
};

#endif  // STANDIN_CHROME_BROWSER_SYNC_DEVICE_INFO_SYNC_SERVICE_FACTORY_H_
