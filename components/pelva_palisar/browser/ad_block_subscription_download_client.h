// The download service's client of filter-list subscription downloads: it
// hands each finished download to the ad-block service's subscription
// manager. Registered under kAdBlockSubscriptionDownloadClient.
//
// Threading: the UI thread.

#ifndef COMPONENTS_PELVA_PALISAR_BROWSER_AD_BLOCK_SUBSCRIPTION_DOWNLOAD_CLIENT_H_
#define COMPONENTS_PELVA_PALISAR_BROWSER_AD_BLOCK_SUBSCRIPTION_DOWNLOAD_CLIENT_H_

#include <string>

#include "components/download/public/background_service/client.h"
#include "components/download/public/background_service/clients.h"

namespace pelva_palisar {

class AdBlockSubscriptionServiceManager;

// The client identifier of subscription downloads, above the platform's.
inline constexpr download::DownloadClient kAdBlockSubscriptionDownloadClient =
    static_cast<download::DownloadClient>(255);

class AdBlockSubscriptionDownloadClient : public download::Client {
 public:
  // `subscription_manager` (not owned) outlives the client: the ad-block
  // service lives until the browser threads are gone.
  explicit AdBlockSubscriptionDownloadClient(
      AdBlockSubscriptionServiceManager* subscription_manager);
  AdBlockSubscriptionDownloadClient(const AdBlockSubscriptionDownloadClient&) =
      delete;
  AdBlockSubscriptionDownloadClient& operator=(
      const AdBlockSubscriptionDownloadClient&) = delete;
  ~AdBlockSubscriptionDownloadClient() override;

  // download::Client:
  void OnDownloadSucceeded(
      const std::string& guid,
      const download::CompletionInfo& completion_info) override;
  void OnDownloadFailed(const std::string& guid,
                        const download::CompletionInfo& completion_info,
                        FailureReason reason) override;

 private:
  AdBlockSubscriptionServiceManager* const subscription_manager_;
};

}  // namespace pelva_palisar

#endif  // COMPONENTS_PELVA_PALISAR_BROWSER_AD_BLOCK_SUBSCRIPTION_DOWNLOAD_CLIENT_H_
