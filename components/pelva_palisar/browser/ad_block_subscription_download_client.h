// The download service's client of filter-list subscription downloads: it
// checks each finished download's content type and hands it to the Default
// profile's subscription download manager, reached through the ad-block
// service's subscription manager. Registered under
// kAdBlockSubscriptionDownloadClient.
//
// Threading: the UI thread.

#ifndef COMPONENTS_PELVA_PALISAR_BROWSER_AD_BLOCK_SUBSCRIPTION_DOWNLOAD_CLIENT_H_
#define COMPONENTS_PELVA_PALISAR_BROWSER_AD_BLOCK_SUBSCRIPTION_DOWNLOAD_CLIENT_H_

#include <string>
#include <vector>

#include "components/download/public/background_service/client.h"
#include "components/download/public/background_service/clients.h"

namespace pelva_palisar {

class AdBlockSubscriptionDownloadManager;
class AdBlockSubscriptionServiceManager;

// The client identifier of subscription downloads, above the platform's.
inline constexpr download::DownloadClient kAdBlockSubscriptionDownloadClient =
    static_cast<download::DownloadClient>(255);

inline constexpr char kAdBlockSubscriptionTrafficAnnotation[] =
    "Downloads a filter list the user subscribed to by its URL, on the "
    "settings page or when the list is due for a refresh. No user data is "
    "sent. Turned off by removing every list subscription.";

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
  void OnServiceInitialized(
      bool state_lost,
      const std::vector<download::DownloadMetaData>& downloads) override;
  void OnServiceUnavailable() override;
  void OnDownloadFailed(const std::string& guid,
                        const download::CompletionInfo& completion_info,
                        FailureReason reason) override;
  // Only a text/plain answer counts; any other fails the download.
  void OnDownloadSucceeded(
      const std::string& guid,
      const download::CompletionInfo& completion_info) override;
  bool CanServiceRemoveDownloadedFile(const std::string& guid,
                                      bool force_delete) override;
  void GetUploadData(const std::string& guid,
                     GetUploadDataCallback callback) override;

 private:
  // Null when the manager is gone or has not arrived.
  AdBlockSubscriptionDownloadManager* GetDownloadManager();

  AdBlockSubscriptionServiceManager* const subscription_manager_;
};

}  // namespace pelva_palisar

#endif  // COMPONENTS_PELVA_PALISAR_BROWSER_AD_BLOCK_SUBSCRIPTION_DOWNLOAD_CLIENT_H_
