/*
 * Passes the download service's events on to the download manager, which keeps track of downloads
 * by guid. The manager is looked up again for each event that needs it, and such an event is
 * dropped when there is none. A finished download reaches the manager as a success, or as a
 * failure when its content type is wrong, so its guid is settled either way.
 */
#include "components/pelva_palisar/browser/ad_block_subscription_download_client.h"

#include <utility>

#include "base/functional/bind.h"
#include "base/location.h"
#include "base/task/sequenced_task_runner.h"
#include "components/pelva_palisar/browser/ad_block_subscription_download_manager.h"
#include "components/pelva_palisar/browser/ad_block_subscription_service_manager.h"

namespace pelva_palisar {

AdBlockSubscriptionDownloadClient::AdBlockSubscriptionDownloadClient(
    AdBlockSubscriptionServiceManager* subscription_manager)
    : subscription_manager_(subscription_manager) {}

AdBlockSubscriptionDownloadClient::~AdBlockSubscriptionDownloadClient() =
    default;

AdBlockSubscriptionDownloadManager*
AdBlockSubscriptionDownloadClient::GetDownloadManager() {
  return subscription_manager_ ? subscription_manager_->download_manager()
                               : nullptr;
}

void AdBlockSubscriptionDownloadClient::OnServiceInitialized(
    bool state_lost,
    const std::vector<download::DownloadMetaData>& downloads) {
  // Leftovers of an earlier run are cancelled by the subscription manager;
  // nothing here needs them.
}

void AdBlockSubscriptionDownloadClient::OnServiceUnavailable() {
  if (AdBlockSubscriptionDownloadManager* manager = GetDownloadManager()) {
    manager->SetUnavailable();
  }
}

void AdBlockSubscriptionDownloadClient::OnDownloadFailed(
    const std::string& guid,
    const download::CompletionInfo& completion_info,
    FailureReason reason) {
  if (AdBlockSubscriptionDownloadManager* manager = GetDownloadManager()) {
    manager->OnDownloadFailed(guid);
  }
}

void AdBlockSubscriptionDownloadClient::OnDownloadSucceeded(
    const std::string& guid,
    const download::CompletionInfo& completion_info) {
  AdBlockSubscriptionDownloadManager* manager = GetDownloadManager();
  if (!manager) {
    return;
  }
  std::string mime_type;
  // Without response headers the type stays empty and the download counts as failed. GetMimeType
  // drops parameters and lowercases, so "Text/Plain; charset=utf-8" compares equal to
  // "text/plain".
  if (completion_info.response_headers) {
    completion_info.response_headers->GetMimeType(&mime_type);
  }
  if (mime_type != "text/plain") {
    manager->OnDownloadFailed(guid);
    return;
  }
  manager->OnDownloadSucceeded(guid, completion_info.path);
}

bool AdBlockSubscriptionDownloadClient::CanServiceRemoveDownloadedFile(
    const std::string& guid,
    bool force_delete) {
  return true;
}

void AdBlockSubscriptionDownloadClient::GetUploadData(
    const std::string& guid,
    GetUploadDataCallback callback) {
  // Subscription downloads are GET requests, so the answer is a null body. It is posted rather
  // than run here, so the callback runs only after this call has returned.
  base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
      FROM_HERE,
      base::BindOnce(std::move(callback), scoped_refptr<network::ResourceRequestBody>()));
}

}  // namespace pelva_palisar
