/*
 * Hands out template URL fetchers per profile through one shared factory, building each on demand.
 */
#include "chrome/browser/search_engines/template_url_fetcher_factory.h"

#include "chrome/browser/profiles/profile.h"
#include "components/search_engines/template_url_fetcher.h"

// static
TemplateURLFetcherFactory* TemplateURLFetcherFactory::GetInstance() {
  // Constructed on the first call and never destroyed, so the pointer stays valid until the
  // process ends.
  static base::NoDestructor<TemplateURLFetcherFactory> instance;
  return instance.get();
}

// static
TemplateURLFetcher* TemplateURLFetcherFactory::GetForProfile(Profile* profile) {
  // The downcast holds because the build method below makes a TemplateURLFetcher; a change of type
  // there must be matched here.
  return static_cast<TemplateURLFetcher*>(
      GetInstance()->GetServiceForBrowserContext(profile, /*create=*/true));
}

TemplateURLFetcherFactory::TemplateURLFetcherFactory()
    : ProfileKeyedServiceFactory("TemplateURLFetcher") {}

TemplateURLFetcherFactory::~TemplateURLFetcherFactory() = default;

std::unique_ptr<KeyedService>
TemplateURLFetcherFactory::BuildServiceInstanceForBrowserContext(
    content::BrowserContext* /*context*/) const {
  return std::make_unique<TemplateURLFetcher>();
}
