/*
 * Builds search-engine services per profile from that profile's preferences and the current
 * country, choosing by profile type who gets an instance.
 */
#include "chrome/browser/search_engines/template_url_service_factory.h"

#include "chrome/browser/profiles/profile.h"
#include "components/country_codes/country_codes.h"
#include "components/search_engines/template_url_prepopulate_data.h"
#include "components/search_engines/template_url_service.h"

// static
TemplateURLServiceFactory* TemplateURLServiceFactory::GetInstance() {
  static base::NoDestructor<TemplateURLServiceFactory> instance;
  return instance.get();
}

// static
TemplateURLService* TemplateURLServiceFactory::GetForProfile(Profile* profile) {
  return static_cast<TemplateURLService*>(
      GetInstance()->GetServiceForBrowserContext(profile, /*create=*/true));
}

// static
std::unique_ptr<KeyedService> TemplateURLServiceFactory::BuildInstanceFor(
    content::BrowserContext* context) {
  // The context is the one the selections picked, so a regular profile's private window brings its
  // own preferences here. The service and its resolver receive the same pointer and do not own it.
  PrefService* prefs = Profile::FromBrowserContext(context)->GetPrefs();
  return std::make_unique<TemplateURLService>(
      prefs, std::make_unique<TemplateURLPrepopulateDataResolver>(
                 prefs, country_codes::GetCurrentCountryID()));
}

// An incognito profile asking gets its own service, a guest's off-the-record profile gets the
// guest original's, and a system profile gets null.
TemplateURLServiceFactory::TemplateURLServiceFactory()
    : ProfileKeyedServiceFactory(
          "TemplateURLServiceFactory",
          ProfileSelections::Builder()
              .WithRegular(ProfileSelection::kOwnInstance)
              .WithGuest(ProfileSelection::kRedirectedToOriginal)
              .WithSystem(ProfileSelection::kNone)
              .Build()) {}

TemplateURLServiceFactory::~TemplateURLServiceFactory() = default;

void TemplateURLServiceFactory::RegisterProfilePrefs(
    user_prefs::PrefRegistrySyncable* registry) {
  TemplateURLService::RegisterProfilePrefs(registry);
}

std::unique_ptr<KeyedService>
TemplateURLServiceFactory::BuildServiceInstanceForBrowserContext(
    content::BrowserContext* context) const {
  // Shares the static build, so testing factories that call it get the same construction.
  return BuildInstanceFor(context);
}
