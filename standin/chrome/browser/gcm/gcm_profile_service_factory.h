// Each original profile's push-messaging service, which owns its driver.
// Off-the-record profiles have none.
//
//   gcm::GCMProfileService* service =
//       gcm::GCMProfileServiceFactory::GetForProfile(profile);
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_GCM_GCM_PROFILE_SERVICE_FACTORY_H_
#define STANDIN_CHROME_BROWSER_GCM_GCM_PROFILE_SERVICE_FACTORY_H_

#include <memory>

#include "base/no_destructor.h"
#include "chrome/browser/profiles/profile_keyed_service_factory.h"
#include "components/gcm_driver/gcm_driver.h"
#include "components/keyed_service/core/keyed_service.h"

class Profile;

namespace gcm {

class GCMProfileService : public KeyedService {
 public:
  GCMProfileService() : driver_(std::make_unique<GCMDriver>()) {}
  // Null when the service runs without one.
  GCMDriver* driver() const { return driver_.get(); }

 private:
  std::unique_ptr<GCMDriver> driver_;
};

class GCMProfileServiceFactory : public ProfileKeyedServiceFactory {
 public:
  static GCMProfileServiceFactory* GetInstance();
  // Built on first use; null for an off-the-record profile.
  static GCMProfileService* GetForProfile(Profile* profile);

 private:
  friend class base::NoDestructor<GCMProfileServiceFactory>;
  GCMProfileServiceFactory();
  ~GCMProfileServiceFactory() override;

  std::unique_ptr<KeyedService> BuildServiceInstanceForBrowserContext(
      content::BrowserContext* context) const override;
};

}  // namespace gcm

#endif  // STANDIN_CHROME_BROWSER_GCM_GCM_PROFILE_SERVICE_FACTORY_H_
