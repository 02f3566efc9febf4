// Each profile's browsing-data remover delegate (its own for an off-the-
// record profile). The embedder may build its subclass in place of the
// platform's delegate.
//
//   ChromeBrowsingDataRemoverDelegateFactory::GetForProfile(profile);
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_BROWSING_DATA_CHROME_BROWSING_DATA_REMOVER_DELEGATE_FACTORY_H_
#define STANDIN_CHROME_BROWSER_BROWSING_DATA_CHROME_BROWSING_DATA_REMOVER_DELEGATE_FACTORY_H_

#include <memory>

#include "base/no_destructor.h"
#include "chrome/browser/profiles/profile_keyed_service_factory.h"

class ChromeBrowsingDataRemoverDelegate;
class Profile;

class ChromeBrowsingDataRemoverDelegateFactory
    : public ProfileKeyedServiceFactory {
 public:
  // Builds the delegate of a context; null restores the platform's.
  using DelegateBuilder = std::unique_ptr<ChromeBrowsingDataRemoverDelegate> (*)(
      content::BrowserContext* context);
  static void SetEmbedderDelegateBuilder(DelegateBuilder builder);

  static ChromeBrowsingDataRemoverDelegateFactory* GetInstance();
  static ChromeBrowsingDataRemoverDelegate* GetForProfile(
      content::BrowserContext* context);

 private:
  friend class base::NoDestructor<ChromeBrowsingDataRemoverDelegateFactory>;
  ChromeBrowsingDataRemoverDelegateFactory();
  ~ChromeBrowsingDataRemoverDelegateFactory() override;

  // BrowserContextKeyedServiceFactory:
  std::unique_ptr<KeyedService> BuildServiceInstanceForBrowserContext(
      content::BrowserContext* context) const override;
};

#endif  // STANDIN_CHROME_BROWSER_BROWSING_DATA_CHROME_BROWSING_DATA_REMOVER_DELEGATE_FACTORY_H_
