// One profile key's downloads of filter-list subscriptions, over that key's
// download service. The ad-block service reaches the Default profile's
// manager through a getter, since the service exists before any profile.
//
//   getter.Run(base::BindOnce([](AdBlockSubscriptionDownloadManager* m) {
//     ...  // runs once the Default profile's manager exists
//   }));
//
// Threading: the UI thread.

#ifndef COMPONENTS_PELVA_PALISAR_BROWSER_AD_BLOCK_SUBSCRIPTION_DOWNLOAD_MANAGER_H_
#define COMPONENTS_PELVA_PALISAR_BROWSER_AD_BLOCK_SUBSCRIPTION_DOWNLOAD_MANAGER_H_

#include "base/functional/callback.h"
#include "components/keyed_service/core/keyed_service.h"

namespace download {
class BackgroundDownloadService;
}

namespace pelva_palisar {

class AdBlockSubscriptionDownloadManager : public KeyedService {
 public:
  // Runs the callback with the Default profile's manager, at once when it
  // exists, else once it does.
  using DownloadManagerGetter = base::RepeatingCallback<void(
      base::OnceCallback<void(AdBlockSubscriptionDownloadManager*)>)>;

  // `download_service` is the same key's and outlives the manager (the key's
  // dependency manager destroys dependents first).
  explicit AdBlockSubscriptionDownloadManager(
      download::BackgroundDownloadService* download_service);
  AdBlockSubscriptionDownloadManager(
      const AdBlockSubscriptionDownloadManager&) = delete;
  AdBlockSubscriptionDownloadManager& operator=(
      const AdBlockSubscriptionDownloadManager&) = delete;
  ~AdBlockSubscriptionDownloadManager() override;

  download::BackgroundDownloadService* download_service() const {
    return download_service_;
  }

 private:
  download::BackgroundDownloadService* const download_service_;
};

}  // namespace pelva_palisar

#endif  // COMPONENTS_PELVA_PALISAR_BROWSER_AD_BLOCK_SUBSCRIPTION_DOWNLOAD_MANAGER_H_
