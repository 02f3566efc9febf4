/*
 * Carries a subscription download from the request to a list file in place. StartDownload makes a
 * guid, OnDownloadStarted records it with its URL once the service accepts it, and a completion
 * from the client looks it up and removes it. A success then goes through directory creation and a
 * move on the background runner before a URL callback runs, while a failed download is reported at
 * once. The replies are bound to weak pointers, so destroying the manager drops the steps that
 * remain.
 */
#include "components/pelva_palisar/browser/ad_block_subscription_download_manager.h"

#include <utility>

#include "base/files/file_util.h"
#include "base/functional/bind.h"
#include "base/metrics/histogram_macros.h"
#include "base/strings/string_util.h"
#include "base/uuid.h"
#include "components/download/public/background_service/background_download_service.h"
#include "components/pelva_palisar/browser/ad_block_subscription_download_client.h"

namespace pelva_palisar {

AdBlockSubscriptionDownloadManager::AdBlockSubscriptionDownloadManager(
    download::BackgroundDownloadService* download_service,
    scoped_refptr<base::SequencedTaskRunner> background_task_runner)
    : download_service_(download_service),
      background_task_runner_(std::move(background_task_runner)) {}

AdBlockSubscriptionDownloadManager::~AdBlockSubscriptionDownloadManager() =
    default;

void AdBlockSubscriptionDownloadManager::Shutdown() {
  // Cleared before the cancellations, so whoever asks IsAvailableForDownloads() while they run
  // already sees false.
  is_available_for_downloads_ = false;
  CancelAllPendingDownloads();
}

void AdBlockSubscriptionDownloadManager::StartDownload(const GURL& download_url,
                                                       bool from_ui) {
  download::DownloadParams params;
  params.client = kAdBlockSubscriptionDownloadClient;
  // A fresh guid for each request keeps two downloads of the same URL apart in the pending map.
  params.guid = base::Uuid::GenerateRandomV4().AsLowercaseString();
  params.request_params.url = download_url;
  params.request_params.method = "GET";
  params.traffic_annotation = kAdBlockSubscriptionTrafficAnnotation;
  params.scheduling_params.priority =
      from_ui ? download::SchedulingParams::Priority::UI
              : download::SchedulingParams::Priority::NORMAL;
  params.scheduling_params.network_requirements =
      from_ui ? download::SchedulingParams::NetworkRequirements::NONE
              : download::SchedulingParams::NetworkRequirements::OPTIMISTIC;
  params.scheduling_params.battery_requirements =
      download::SchedulingParams::BatteryRequirements::BATTERY_INSENSITIVE;
  // The start result carries the guid but not the URL, so the URL is bound here. The guid becomes
  // pending only when this callback runs; a completion that came earlier would find no entry and
  // be ignored.
  params.callback = base::BindOnce(
      &AdBlockSubscriptionDownloadManager::OnDownloadStarted,
      weak_factory_.GetWeakPtr(), download_url);
  download_service_->StartDownload(std::move(params));
}

void AdBlockSubscriptionDownloadManager::CancelAllPendingDownloads() {
  for (const auto& [id, url] : pending_download_guids_) {
    download_service_->CancelDownload(id);
  }
}

void AdBlockSubscriptionDownloadManager::OnDownloadStarted(
    const GURL& download_url,
    const std::string& download_id,
    download::DownloadParams::StartResult result) {
  if (result == download::DownloadParams::StartResult::ACCEPTED) {
    pending_download_guids_.emplace(download_id, download_url);
  }
}

void AdBlockSubscriptionDownloadManager::OnDownloadSucceeded(
    const std::string& download_id,
    const base::FilePath& file_path) {
  auto it = pending_download_guids_.find(download_id);
  if (it == pending_download_guids_.end()) {
    return;
  }
  // A copy, because erasing the entry destroys the URL that `it` points to. With the entry gone, a
  // second completion for the same guid does nothing.
  const GURL download_url = it->second;
  pending_download_guids_.erase(it);
  // Counts the transfer alone: it is recorded before the directory and the move are tried, so
  // their outcome does not show in it.
  UMA_HISTOGRAM_BOOLEAN(kDownloadSucceededHistogram, true);
  if (!subscription_path_callback_) {
    return;
  }
  // The path callback runs here, while the task is being built; only the directory creation itself
  // goes to the background. CreateDirectory also succeeds when the directory exists, so a refresh
  // takes the same path as a first download.
  background_task_runner_->PostTaskAndReplyWithResult(
      FROM_HERE,
      base::BindOnce(&base::CreateDirectory,
                     subscription_path_callback_.Run(download_url)),
      base::BindOnce(&AdBlockSubscriptionDownloadManager::OnDirCreated,
                     weak_factory_.GetWeakPtr(), file_path, download_url));
}

void AdBlockSubscriptionDownloadManager::OnDirCreated(
    const base::FilePath& downloaded_file,
    const GURL& download_url,
    bool created) {
  if (!created) {
    if (on_download_failed_) {
      on_download_failed_.Run(download_url);
    }
    return;
  }
  // The path is asked for a second time, so the callback must give the same directory for the same
  // URL; otherwise the move would aim at a directory that was not created above.
  const base::FilePath target = subscription_path_callback_.Run(download_url)
                                    .AppendASCII(kSubscriptionListTextFile);
  // On a refresh the move replaces the earlier list file, which stays in place until then.
  background_task_runner_->PostTaskAndReplyWithResult(
      FROM_HERE, base::BindOnce(&base::Move, downloaded_file, target),
      base::BindOnce(&AdBlockSubscriptionDownloadManager::OnFileMoved,
                     weak_factory_.GetWeakPtr(), download_url));
}

void AdBlockSubscriptionDownloadManager::OnFileMoved(const GURL& download_url,
                                                     bool moved) {
  const UrlCallback& callback =
      moved ? on_download_succeeded_ : on_download_failed_;
  if (callback) {
    callback.Run(download_url);
  }
}

void AdBlockSubscriptionDownloadManager::OnDownloadFailed(
    const std::string& download_id) {
  auto it = pending_download_guids_.find(download_id);
  if (it == pending_download_guids_.end()) {
    return;
  }
  const GURL download_url = it->second;
  pending_download_guids_.erase(it);
  UMA_HISTOGRAM_BOOLEAN(kDownloadSucceededHistogram, false);
  if (on_download_failed_) {
    on_download_failed_.Run(download_url);
  }
}

}  // namespace pelva_palisar
