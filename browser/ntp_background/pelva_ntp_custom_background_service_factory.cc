/*
 * Builds one custom background service for each profile that qualifies and returns that same
 * instance on later requests. Each service gets its own delegate, which is how it reaches the
 * profile's preferences and files.
 */
#include "browser/ntp_background/pelva_ntp_custom_background_service_factory.h"

#include "browser/ntp_background/pelva_ntp_custom_background_service_delegate.h"
#include "chrome/browser/profiles/profile.h"
#include "components/ntp_background_images/browser/pelva_ntp_custom_background_service.h"

// static
PelvaNTPCustomBackgroundServiceFactory*
PelvaNTPCustomBackgroundServiceFactory::GetInstance() {
  static base::NoDestructor<PelvaNTPCustomBackgroundServiceFactory> instance;
  return instance.get();
}

// static
ntp_background_images::PelvaNTPCustomBackgroundService*
PelvaNTPCustomBackgroundServiceFactory::GetForProfile(Profile* profile) {
  // The base class hands back a plain KeyedService. The cast fits because
  // BuildServiceInstanceForBrowserContext makes no other type, and a null for an excluded profile
  // stays null.
  return static_cast<ntp_background_images::PelvaNTPCustomBackgroundService*>(
      GetInstance()->GetServiceForBrowserContext(profile, /*create=*/true));
}

// Guest profiles are excluded explicitly; off-the-record profiles are left out by the builder's
// defaults.
PelvaNTPCustomBackgroundServiceFactory::PelvaNTPCustomBackgroundServiceFactory()
    : ProfileKeyedServiceFactory("PelvaNTPCustomBackgroundService",
                                 ProfileSelections::Builder()
                                     .WithGuest(ProfileSelection::kNone)
                                     .Build()) {}

PelvaNTPCustomBackgroundServiceFactory::
    ~PelvaNTPCustomBackgroundServiceFactory() = default;

std::unique_ptr<KeyedService>
PelvaNTPCustomBackgroundServiceFactory::BuildServiceInstanceForBrowserContext(
    content::BrowserContext* context) const {
  // The service takes ownership of the delegate, while the delegate only points to the profile.
  return std::make_unique<
      ntp_background_images::PelvaNTPCustomBackgroundService>(
      std::make_unique<PelvaNTPCustomBackgroundServiceDelegate>(
          Profile::FromBrowserContext(context)));
}
