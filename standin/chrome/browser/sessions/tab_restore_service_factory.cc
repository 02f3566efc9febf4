/*
 * Looks up, and on demand builds, the tab-restore service of a profile through the keyed-service
 * base class. Both static getters go through the single factory instance and differ only in
 * whether a missing service is created.
 */
#include "chrome/browser/sessions/tab_restore_service_factory.h"

#include "chrome/browser/profiles/profile.h"
#include "components/sessions/core/tab_restore_service.h"

// static
TabRestoreServiceFactory* TabRestoreServiceFactory::GetInstance() {
  static base::NoDestructor<TabRestoreServiceFactory> instance;
  return instance.get();
}

// static
sessions::TabRestoreService* TabRestoreServiceFactory::GetForProfile(
    Profile* profile) {
  // The downcast holds because BuildServiceInstanceForBrowserContext() makes this type and no
  // other.
  return static_cast<sessions::TabRestoreService*>(
      GetInstance()->GetServiceForBrowserContext(profile, /*create=*/true));
}

// static
sessions::TabRestoreService* TabRestoreServiceFactory::GetForProfileIfExisting(
    Profile* profile) {
  // Lets a caller look without the side effect of creating the service.
  return static_cast<sessions::TabRestoreService*>(
      GetInstance()->GetServiceForBrowserContext(profile, /*create=*/false));
}

TabRestoreServiceFactory::TabRestoreServiceFactory()
    : ProfileKeyedServiceFactory("TabRestoreService") {}

TabRestoreServiceFactory::~TabRestoreServiceFactory() = default;

std::unique_ptr<KeyedService>
TabRestoreServiceFactory::BuildServiceInstanceForBrowserContext(
    content::BrowserContext* context) const {
  return std::make_unique<sessions::TabRestoreService>();
}
