// Builds the private-window engine services with their profiles: a
// RegularProfileSearchEngineProviderService for a regular profile, a
// PrivateProfileSearchEngineProviderService for its private (incognito)
// profile, and none for guest, system and other off-the-record profiles.
// It also declares the private-window choice keys for every profile.
//
//   SearchEngineProviderServiceFactory::GetInstance();  // at start-up
//
// Threading: the UI thread.

#ifndef BROWSER_SEARCH_ENGINES_SEARCH_ENGINE_PROVIDER_SERVICE_FACTORY_H_
#define BROWSER_SEARCH_ENGINES_SEARCH_ENGINE_PROVIDER_SERVICE_FACTORY_H_

#include <memory>

#include "base/no_destructor.h"
#include "chrome/browser/profiles/profile_keyed_service_factory.h"

class Profile;

class SearchEngineProviderServiceFactory : public ProfileKeyedServiceFactory {
 public:
  static SearchEngineProviderServiceFactory* GetInstance();
  // The profile's service, or null for a profile that gets none.
  static KeyedService* GetForProfile(Profile* profile);

  SearchEngineProviderServiceFactory(
      const SearchEngineProviderServiceFactory&) = delete;
  SearchEngineProviderServiceFactory& operator=(
      const SearchEngineProviderServiceFactory&) = delete;

 private:
  friend class base::NoDestructor<SearchEngineProviderServiceFactory>;
  SearchEngineProviderServiceFactory();
  ~SearchEngineProviderServiceFactory() override;

  // ProfileKeyedServiceFactory:
  std::unique_ptr<KeyedService> BuildServiceInstanceForBrowserContext(
      content::BrowserContext* context) const override;
  bool ServiceIsCreatedWithContext() const override;
  void RegisterProfilePrefs(
      user_prefs::PrefRegistrySyncable* registry) override;
};

#endif  // BROWSER_SEARCH_ENGINES_SEARCH_ENGINE_PROVIDER_SERVICE_FACTORY_H_
