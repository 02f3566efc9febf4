// Each profile key's AdBlockSubscriptionDownloadManager, over the download
// service of the same key; and the getter through which the ad-block
// service, made before any profile, reaches the Default profile's manager.
//
//   AdBlockSubscriptionDownloadManager* manager =
//       AdBlockSubscriptionDownloadManagerFactory::GetForKey(
//           profile->GetProfileKey());
//
// Threading: the UI thread.

#ifndef BROWSER_PELVA_PALISAR_AD_BLOCK_SUBSCRIPTION_DOWNLOAD_MANAGER_FACTORY_H_
#define BROWSER_PELVA_PALISAR_AD_BLOCK_SUBSCRIPTION_DOWNLOAD_MANAGER_FACTORY_H_

#include <memory>

#include "base/files/file_path.h"
#include "base/no_destructor.h"
#include "components/keyed_service/core/simple_keyed_service_factory.h"
#include "components/pelva_palisar/browser/ad_block_subscription_download_manager.h"

namespace pelva_palisar {

class AdBlockSubscriptionDownloadManagerFactory
    : public SimpleKeyedServiceFactory {
 public:
  static AdBlockSubscriptionDownloadManagerFactory* GetInstance();
  // Built on first use; null for an off-the-record key.
  static AdBlockSubscriptionDownloadManager* GetForKey(SimpleFactoryKey* key);

 private:
  friend class base::NoDestructor<AdBlockSubscriptionDownloadManagerFactory>;
  AdBlockSubscriptionDownloadManagerFactory();
  ~AdBlockSubscriptionDownloadManagerFactory() override;

  // SimpleKeyedServiceFactory:
  std::unique_ptr<KeyedService> BuildServiceInstanceFor(
      SimpleFactoryKey* key) const override;
};

// A getter of the manager of the profile at `default_profile_path`: it runs
// its callback at once when that profile is loaded, else waits, as an
// observer of the browser's profile manager, for the profile-added notice
// that finds it, then stops observing. A callback still waiting when the
// profile manager goes is dropped.
AdBlockSubscriptionDownloadManager::DownloadManagerGetter
CreateDefaultProfileDownloadManagerGetter(
    const base::FilePath& default_profile_path);

}  // namespace pelva_palisar

#endif  // BROWSER_PELVA_PALISAR_AD_BLOCK_SUBSCRIPTION_DOWNLOAD_MANAGER_FACTORY_H_
