/*
 * Picks the service class by profile kind in two stages. The selections given to the base
 * constructor rule out guest and system profiles, and the build method then sorts the rest into
 * incognito, regular and neither. Services are created along with their profile, so their watching
 * starts without a caller asking for them.
 */
#include "browser/search_engines/search_engine_provider_service_factory.h"

#include "browser/search_engines/private_profile_search_engine_provider_service.h"
#include "browser/search_engines/regular_profile_search_engine_provider_service.h"
#include "browser/search_engines/search_engine_provider_util.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/search_engines/template_url_service_factory.h"

// static
SearchEngineProviderServiceFactory*
SearchEngineProviderServiceFactory::GetInstance() {
  static base::NoDestructor<SearchEngineProviderServiceFactory> instance;
  return instance.get();
}

// static
KeyedService* SearchEngineProviderServiceFactory::GetForProfile(
    Profile* profile) {
  return GetInstance()->GetServiceForBrowserContext(profile, /*create=*/true);
}

// kOwnInstance gives an off-the-record profile a service of its own instead of its parent's.
SearchEngineProviderServiceFactory::SearchEngineProviderServiceFactory()
    : ProfileKeyedServiceFactory(
          "SearchEngineProviderService",
          ProfileSelections::Builder()
              .WithRegular(ProfileSelection::kOwnInstance)
              .WithGuest(ProfileSelection::kNone)
              .WithSystem(ProfileSelection::kNone)
              .Build()) {
  // Both services use TemplateURLService from their constructors on. The dependency makes it shut
  // down after them.
  DependsOn(TemplateURLServiceFactory::GetInstance());
}

SearchEngineProviderServiceFactory::~SearchEngineProviderServiceFactory() =
    default;

std::unique_ptr<KeyedService>
SearchEngineProviderServiceFactory::BuildServiceInstanceForBrowserContext(
    content::BrowserContext* context) const {
  Profile* profile = Profile::FromBrowserContext(context);
  if (profile->IsIncognitoProfile()) {
    return std::make_unique<PrivateProfileSearchEngineProviderService>(profile);
  }
  if (profile->IsRegularProfile()) {
    return std::make_unique<RegularProfileSearchEngineProviderService>(profile);
  }
  // An off-the-record profile with an ID of its own, not the primary one, ends up here.
  return nullptr;
}

bool SearchEngineProviderServiceFactory::ServiceIsCreatedWithContext() const {
  return true;
}

void SearchEngineProviderServiceFactory::RegisterProfilePrefs(
    user_prefs::PrefRegistrySyncable* registry) {
  RegisterSearchEngineProviderProfilePrefs(registry);
}
