// Each profile's TemplateURLService: a private (incognito) profile has its
// own, apart from its original's; a guest's off-the-record profile shares
// the guest profile's. The factory declares the default-search keys.
//
//   TemplateURLService* service =
//       TemplateURLServiceFactory::GetForProfile(profile);
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_SEARCH_ENGINES_TEMPLATE_URL_SERVICE_FACTORY_H_
#define STANDIN_CHROME_BROWSER_SEARCH_ENGINES_TEMPLATE_URL_SERVICE_FACTORY_H_

#include <memory>

#include "base/no_destructor.h"
#include "chrome/browser/profiles/profile_keyed_service_factory.h"

class Profile;
class TemplateURLService;

class TemplateURLServiceFactory : public ProfileKeyedServiceFactory {
 public:
  static TemplateURLServiceFactory* GetInstance();
  // Built on first use, not loaded; null for the system profile.
  static TemplateURLService* GetForProfile(Profile* profile);

  // The platform's build of the service, for testing factories.
  static std::unique_ptr<KeyedService> BuildInstanceFor(
      content::BrowserContext* context);

 private:
  friend class base::NoDestructor<TemplateURLServiceFactory>;
  TemplateURLServiceFactory();
  ~TemplateURLServiceFactory() override;

  std::unique_ptr<KeyedService> BuildServiceInstanceForBrowserContext(
      content::BrowserContext* context) const override;
  void RegisterProfilePrefs(
      user_prefs::PrefRegistrySyncable* registry) override;
};

#endif  // STANDIN_CHROME_BROWSER_SEARCH_ENGINES_TEMPLATE_URL_SERVICE_FACTORY_H_
