// Each profile's EphemeralStorageService, built with the profile while one
// of the ephemeral-storage features is on; an off-the-record profile has its
// own. Declares the service's preference.
//
//   ephemeral_storage::EphemeralStorageService* service =
//       EphemeralStorageServiceFactory::GetForContext(profile);
//
// Threading: the UI thread.
#ifndef COMPONENTS_EPHEMERAL_STORAGE_EPHEMERAL_STORAGE_SERVICE_FACTORY_H_
#define COMPONENTS_EPHEMERAL_STORAGE_EPHEMERAL_STORAGE_SERVICE_FACTORY_H_

#include <memory>

#include "base/no_destructor.h"
#include "chrome/browser/profiles/profile_keyed_service_factory.h"

namespace ephemeral_storage {
class EphemeralStorageService;
}

class EphemeralStorageServiceFactory : public ProfileKeyedServiceFactory {
 public:
  static EphemeralStorageServiceFactory* GetInstance();
  // Null while every ephemeral-storage feature is off.
  static ephemeral_storage::EphemeralStorageService* GetForContext(
      content::BrowserContext* context);

 private:
  friend class base::NoDestructor<EphemeralStorageServiceFactory>;
  EphemeralStorageServiceFactory();
  ~EphemeralStorageServiceFactory() override;

  // BrowserContextKeyedServiceFactory:
  std::unique_ptr<KeyedService> BuildServiceInstanceForBrowserContext(
      content::BrowserContext* context) const override;
  bool ServiceIsCreatedWithContext() const override;
  void RegisterProfilePrefs(
      user_prefs::PrefRegistrySyncable* registry) override;
};

#endif  // COMPONENTS_EPHEMERAL_STORAGE_EPHEMERAL_STORAGE_SERVICE_FACTORY_H_
