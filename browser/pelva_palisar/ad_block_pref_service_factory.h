// Each profile's AdBlockPrefService, made with the profile; a private
// window shares its profile's.
//
//   AdBlockPrefService* service =
//       AdBlockPrefServiceFactory::GetForBrowserContext(profile);
//
// Threading: the UI thread.

#ifndef BROWSER_PELVA_PALISAR_AD_BLOCK_PREF_SERVICE_FACTORY_H_
#define BROWSER_PELVA_PALISAR_AD_BLOCK_PREF_SERVICE_FACTORY_H_

#include <memory>

#include "base/no_destructor.h"
#include "chrome/browser/profiles/profile_keyed_service_factory.h"
#include "components/pelva_palisar/browser/ad_block_pref_service.h"

namespace pelva_palisar {

class AdBlockPrefServiceFactory : public ProfileKeyedServiceFactory {
 public:
  static AdBlockPrefServiceFactory* GetInstance();
  // Null without the browser process or its ad-block service.
  static AdBlockPrefService* GetForBrowserContext(
      content::BrowserContext* context);

 private:
  friend class base::NoDestructor<AdBlockPrefServiceFactory>;
  AdBlockPrefServiceFactory();
  ~AdBlockPrefServiceFactory() override;

  // ProfileKeyedServiceFactory:
  std::unique_ptr<KeyedService> BuildServiceInstanceForBrowserContext(
      content::BrowserContext* context) const override;
  bool ServiceIsCreatedWithContext() const override;
};

}  // namespace pelva_palisar

#endif  // BROWSER_PELVA_PALISAR_AD_BLOCK_PREF_SERVICE_FACTORY_H_
