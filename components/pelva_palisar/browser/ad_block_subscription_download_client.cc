#include "components/pelva_palisar/browser/ad_block_subscription_download_client.h"

#include "base/check.h"
#include "components/pelva_palisar/browser/ad_block_subscription_service_manager.h"

namespace pelva_palisar {

AdBlockSubscriptionDownloadClient::AdBlockSubscriptionDownloadClient(
    AdBlockSubscriptionServiceManager* subscription_manager)
    : subscription_manager_(subscription_manager) {
  CHECK(subscription_manager_);
}

AdBlockSubscriptionDownloadClient::~AdBlockSubscriptionDownloadClient() =
    default;

void AdBlockSubscriptionDownloadClient::OnDownloadSucceeded(
    const std::string& guid,
    const download::CompletionInfo& completion_info) {
  subscription_manager_->OnSubscriptionDownloaded(guid, completion_info.path);
}

void AdBlockSubscriptionDownloadClient::OnDownloadFailed(
    const std::string& guid,
    const download::CompletionInfo& completion_info,
    FailureReason reason) {
  subscription_manager_->OnSubscriptionDownloadFailed(guid);
}

}  // namespace pelva_palisar
