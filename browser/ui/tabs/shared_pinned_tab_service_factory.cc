/*
 * Ties the pinned-tab service to the keyed-service system: a single factory picks, by kind of
 * profile, who gets a service, and the system calls back into it to build one and then owns the
 * result until the profile goes.
 */
#include "browser/ui/tabs/shared_pinned_tab_service_factory.h"

#include "browser/ui/tabs/shared_pinned_tab_service.h"
#include "chrome/browser/profiles/profile.h"

// static
SharedPinnedTabServiceFactory* SharedPinnedTabServiceFactory::GetInstance() {
  static base::NoDestructor<SharedPinnedTabServiceFactory> instance;
  return instance.get();
}

// static
SharedPinnedTabService* SharedPinnedTabServiceFactory::GetForProfile(
    Profile* profile) {
  // The cast holds because BuildServiceInstanceForBrowserContext() builds no other type.
  return static_cast<SharedPinnedTabService*>(
      GetInstance()->GetServiceForBrowserContext(profile, /*create=*/true));
}

SharedPinnedTabServiceFactory::SharedPinnedTabServiceFactory()
    : ProfileKeyedServiceFactory(
          "SharedPinnedTabService",
          ProfileSelections::Builder()
              .WithRegular(ProfileSelection::kOwnInstance)
              .WithGuest(ProfileSelection::kOwnInstance)
              .WithSystem(ProfileSelection::kNone)
              .Build()) {}

SharedPinnedTabServiceFactory::~SharedPinnedTabServiceFactory() = default;

std::unique_ptr<KeyedService>
SharedPinnedTabServiceFactory::BuildServiceInstanceForBrowserContext(
    content::BrowserContext* context) const {
  return std::make_unique<SharedPinnedTabService>(
      Profile::FromBrowserContext(context));
}

// Builds the service together with its profile instead of at the first GetForProfile().
bool SharedPinnedTabServiceFactory::ServiceIsCreatedWithContext() const {
  return true;
}
