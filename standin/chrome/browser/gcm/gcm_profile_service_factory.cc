/*
 * Ties one push-messaging service to each profile that may have one. GetForProfile() goes through
 * the single factory, whose base class calls BuildServiceInstanceForBrowserContext() when a
 * service has to be made.
 */
#include "chrome/browser/gcm/gcm_profile_service_factory.h"

#include "chrome/browser/profiles/profile.h"

namespace gcm {

// static
GCMProfileServiceFactory* GCMProfileServiceFactory::GetInstance() {
  static base::NoDestructor<GCMProfileServiceFactory> instance;
  return instance.get();
}

// static
GCMProfileService* GCMProfileServiceFactory::GetForProfile(Profile* profile) {
  // The cast is sound because this factory builds nothing but GCMProfileService objects.
  return static_cast<GCMProfileService*>(
      GetInstance()->GetServiceForBrowserContext(profile, /*create=*/true));
}

GCMProfileServiceFactory::GCMProfileServiceFactory()
    : ProfileKeyedServiceFactory("GCMProfileService") {}

GCMProfileServiceFactory::~GCMProfileServiceFactory() = default;

std::unique_ptr<KeyedService>
GCMProfileServiceFactory::BuildServiceInstanceForBrowserContext(
    content::BrowserContext* context) const {
  return std::make_unique<GCMProfileService>();
}

}  // namespace gcm
