#include "components/pelva_palisar/browser/ad_block_subscription_download_manager.h"

#include "base/check.h"

namespace pelva_palisar {

AdBlockSubscriptionDownloadManager::AdBlockSubscriptionDownloadManager(
    download::BackgroundDownloadService* download_service)
    : download_service_(download_service) {
  CHECK(download_service_);
}

AdBlockSubscriptionDownloadManager::~AdBlockSubscriptionDownloadManager() =
    default;

}  // namespace pelva_palisar
