/*
 * Ties AcceleratorService to the keyed-service system. A lookup by profile goes through the one
 * factory object to the base class, which returns the profile's existing service or calls the
 * build method here for a first one. Each build computes the defaults anew and hands both parts to
 * the service, along with the profile's preferences.
 */
#include "browser/ui/commands/accelerator_service_factory.h"

#include <utility>

#include "browser/ui/commands/accelerator_prefs.h"
#include "browser/ui/commands/accelerator_service.h"
#include "browser/ui/commands/default_accelerators.h"
#include "chrome/browser/profiles/profile.h"
#include "components/pref_registry/pref_registry_syncable.h"

namespace commands {

// static
AcceleratorServiceFactory* AcceleratorServiceFactory::GetInstance() {
  static base::NoDestructor<AcceleratorServiceFactory> instance;
  return instance.get();
}

// static
AcceleratorService* AcceleratorServiceFactory::GetForProfile(Profile* profile) {
  // The downcast holds because the build method makes nothing but AcceleratorService objects; a
  // null result stays null through it.
  return static_cast<AcceleratorService*>(
      GetInstance()->GetServiceForBrowserContext(profile, /*create=*/true));
}

AcceleratorServiceFactory::AcceleratorServiceFactory()
    : ProfileKeyedServiceFactory("AcceleratorServiceFactory") {}

AcceleratorServiceFactory::~AcceleratorServiceFactory() = default;

std::unique_ptr<KeyedService>
AcceleratorServiceFactory::BuildServiceInstanceForBrowserContext(
    content::BrowserContext* context) const {
  DefaultAccelerators defaults = BuildDefaultAccelerators();
  return std::make_unique<AcceleratorService>(
      Profile::FromBrowserContext(context)->GetPrefs(),
      std::move(defaults.defaults), std::move(defaults.system_managed));
}

void AcceleratorServiceFactory::RegisterProfilePrefs(
    user_prefs::PrefRegistrySyncable* registry) {
  RegisterAcceleratorPrefs(registry);
}

}  // namespace commands
