/*
 * Builds the view counter service for a profile from two sources, the profile's preferences and
 * its custom background service. The dependency declared in the constructor ties the lifetimes of
 * the two services together, and the preference registered at the end has to exist before the
 * service is used.
 */
#include "browser/ntp_background_images/view_counter_service_factory.h"

#include "browser/ntp_background/pelva_ntp_custom_background_service_factory.h"
#include "chrome/browser/profiles/profile.h"
#include "components/ntp_background_images/browser/view_counter_service.h"
#include "components/ntp_background_images/common/pref_names.h"
#include "components/pref_registry/pref_registry_syncable.h"

namespace ntp_background_images {

// static
ViewCounterServiceFactory* ViewCounterServiceFactory::GetInstance() {
  static base::NoDestructor<ViewCounterServiceFactory> instance;
  return instance.get();
}

// static
ViewCounterService* ViewCounterServiceFactory::GetForProfile(Profile* profile) {
  return static_cast<ViewCounterService*>(
      GetInstance()->GetServiceForBrowserContext(profile, /*create=*/true));
}

// Uses the same profile selection as the custom background factory, so a profile that gets this
// service has the other one too.
ViewCounterServiceFactory::ViewCounterServiceFactory()
    : ProfileKeyedServiceFactory("ViewCounterService",
                                 ProfileSelections::Builder()
                                     .WithGuest(ProfileSelection::kNone)
                                     .Build()) {
  // Keyed services shut down in dependency order, so this service goes before the one it points
  // to. The call also creates the other factory if it does not exist yet.
  DependsOn(PelvaNTPCustomBackgroundServiceFactory::GetInstance());
}

ViewCounterServiceFactory::~ViewCounterServiceFactory() = default;

std::unique_ptr<KeyedService>
ViewCounterServiceFactory::BuildServiceInstanceForBrowserContext(
    content::BrowserContext* context) const {
  Profile* profile = Profile::FromBrowserContext(context);
  return std::make_unique<ViewCounterService>(
      profile->GetPrefs(),
      PelvaNTPCustomBackgroundServiceFactory::GetForProfile(profile));
}

void ViewCounterServiceFactory::RegisterProfilePrefs(
    user_prefs::PrefRegistrySyncable* registry) {
  // Background images are shown until the preference is turned off.
  registry->RegisterBooleanPref(prefs::kNewTabPageShowBackgroundImage, true);
}

}  // namespace ntp_background_images
