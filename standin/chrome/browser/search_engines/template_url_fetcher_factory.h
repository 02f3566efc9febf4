// Each regular profile's TemplateURLFetcher; a private profile has none.
//
//   TemplateURLFetcher* fetcher =
//       TemplateURLFetcherFactory::GetForProfile(profile);
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_SEARCH_ENGINES_TEMPLATE_URL_FETCHER_FACTORY_H_
#define STANDIN_CHROME_BROWSER_SEARCH_ENGINES_TEMPLATE_URL_FETCHER_FACTORY_H_

#include <memory>

#include "base/no_destructor.h"
#include "chrome/browser/profiles/profile_keyed_service_factory.h"

class Profile;
class TemplateURLFetcher;

class TemplateURLFetcherFactory : public ProfileKeyedServiceFactory {
 public:
  static TemplateURLFetcherFactory* GetInstance();
  // Built on first use; null for a profile that has none.
  static TemplateURLFetcher* GetForProfile(Profile* profile);

 private:
  friend class base::NoDestructor<TemplateURLFetcherFactory>;
  TemplateURLFetcherFactory();
  ~TemplateURLFetcherFactory() override;

  std::unique_ptr<KeyedService> BuildServiceInstanceForBrowserContext(
      content::BrowserContext* context) const override;
};

#endif  // STANDIN_CHROME_BROWSER_SEARCH_ENGINES_TEMPLATE_URL_FETCHER_FACTORY_H_
