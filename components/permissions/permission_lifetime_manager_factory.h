// The permission-lifetime manager of each profile, off-the-record ones
// included (their managers keep nothing on disk). None while the feature
// "PermissionLifetime" is off. Built with its profile, after the profile's
// ephemeral storage service, whose site ends it listens to.
//
//   PermissionLifetimeManagerFactory::GetForBrowserContext(profile);
//
// Threading: the UI thread.

#ifndef COMPONENTS_PERMISSIONS_PERMISSION_LIFETIME_MANAGER_FACTORY_H_
#define COMPONENTS_PERMISSIONS_PERMISSION_LIFETIME_MANAGER_FACTORY_H_

#include <memory>

#include "base/no_destructor.h"
#include "components/keyed_service/content/browser_context_keyed_service_factory.h"

namespace permissions {
class PermissionLifetimeManager;
}

class PermissionLifetimeManagerFactory
    : public BrowserContextKeyedServiceFactory {
 public:
  static PermissionLifetimeManagerFactory* GetInstance();
  // Created if needed; null when the factory built none.
  static permissions::PermissionLifetimeManager* GetForBrowserContext(
      content::BrowserContext* context);

 private:
  friend class base::NoDestructor<PermissionLifetimeManagerFactory>;
  PermissionLifetimeManagerFactory();
  ~PermissionLifetimeManagerFactory() override;

  // BrowserContextKeyedServiceFactory:
  content::BrowserContext* GetBrowserContextToUse(
      content::BrowserContext* context) const override;
  std::unique_ptr<KeyedService> BuildServiceInstanceForBrowserContext(
      content::BrowserContext* context) const override;
  bool ServiceIsCreatedWithContext() const override;
  void RegisterProfilePrefs(
      user_prefs::PrefRegistrySyncable* registry) override;
};

#endif  // COMPONENTS_PERMISSIONS_PERMISSION_LIFETIME_MANAGER_FACTORY_H_
