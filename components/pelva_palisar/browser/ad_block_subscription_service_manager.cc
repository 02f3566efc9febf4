#include "components/pelva_palisar/browser/ad_block_subscription_service_manager.h"

#include "base/logging.h"

namespace pelva_palisar {

AdBlockSubscriptionServiceManager::AdBlockSubscriptionServiceManager() =
    default;

AdBlockSubscriptionServiceManager::~AdBlockSubscriptionServiceManager() =
    default;

void AdBlockSubscriptionServiceManager::OnSubscriptionDownloaded(
    const std::string& guid,
    const base::FilePath& path) {
  downloaded_[guid] = path;
}

void AdBlockSubscriptionServiceManager::OnSubscriptionDownloadFailed(
    const std::string& guid) {
  LOG(WARNING) << "Filter-list subscription download failed: " << guid;
}

std::optional<base::FilePath>
AdBlockSubscriptionServiceManager::GetDownloadedPath(
    const std::string& guid) const {
  auto it = downloaded_.find(guid);
  if (it == downloaded_.end()) {
    return std::nullopt;
  }
  return it->second;
}

}  // namespace pelva_palisar
