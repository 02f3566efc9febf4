// Builds each profile's SharedPinnedTabService with the profile: regular
// and guest profiles and each of their off-the-record profiles get their
// own, the system profile none. Made at start-up only while the feature
// "PelvaSharedPinnedTabs" is on.
//
//   SharedPinnedTabService* service =
//       SharedPinnedTabServiceFactory::GetForProfile(profile);
//
// Threading: the UI thread.

#ifndef BROWSER_UI_TABS_SHARED_PINNED_TAB_SERVICE_FACTORY_H_
#define BROWSER_UI_TABS_SHARED_PINNED_TAB_SERVICE_FACTORY_H_

#include "base/no_destructor.h"
#include "chrome/browser/profiles/profile_keyed_service_factory.h"

class SharedPinnedTabService;

class SharedPinnedTabServiceFactory : public ProfileKeyedServiceFactory {
 public:
  static SharedPinnedTabServiceFactory* GetInstance();
  // Made on demand; null for the system profile.
  static SharedPinnedTabService* GetForProfile(Profile* profile);

 private:
  friend class base::NoDestructor<SharedPinnedTabServiceFactory>;
  SharedPinnedTabServiceFactory();
  ~SharedPinnedTabServiceFactory() override;

  // BrowserContextKeyedServiceFactory:
  std::unique_ptr<KeyedService> BuildServiceInstanceForBrowserContext(
      content::BrowserContext* context) const override;
  bool ServiceIsCreatedWithContext() const override;
};

#endif  // BROWSER_UI_TABS_SHARED_PINNED_TAB_SERVICE_FACTORY_H_
