/*
 * Runs downloads for registered clients, from request to a file named after the download's guid.
 * Requests made before the directory is ready wait in a queue, which is drained once the outcome
 * is known. An accepted download is fetched into memory, written on a pool thread, and reported to
 * its client by Finish(), which every ending goes through. The map of running downloads is the
 * shared state: a guid missing from it means the download has ended, and late replies for it are
 * ignored. Replies are bound to weak pointers, so none reaches a destroyed service.
 */
#include "components/download/public/background_service/background_download_service.h"

#include <optional>
#include <utility>

#include "base/files/file_util.h"
#include "base/functional/bind.h"
#include "base/location.h"
#include "base/task/sequenced_task_runner.h"
#include "base/task/thread_pool.h"
#include "components/download/public/background_service/client.h"
#include "services/network/public/cpp/resource_request.h"
#include "services/network/public/cpp/shared_url_loader_factory.h"
#include "services/network/public/cpp/simple_url_loader.h"

namespace download {

// The loader is null once the body has arrived or the download is cancelled; the entry itself
// stays until Finish(). The headers are kept here because they must outlast the loader.
struct BackgroundDownloadService::Download {
  DownloadClient client;
  std::unique_ptr<network::SimpleURLLoader> loader;
  scoped_refptr<const net::HttpResponseHeaders> headers;
};

DownloadParams::DownloadParams() = default;
DownloadParams::DownloadParams(DownloadParams&&) = default;
DownloadParams& DownloadParams::operator=(DownloadParams&&) = default;
DownloadParams::~DownloadParams() = default;

BackgroundDownloadService::BackgroundDownloadService(
    std::unique_ptr<DownloadClientMap> clients,
    base::FilePath files_dir,
    scoped_refptr<network::SharedURLLoaderFactory> url_loader_factory)
    : clients_(std::move(clients)),
      files_dir_(std::move(files_dir)),
      url_loader_factory_(std::move(url_loader_factory)) {
  // Without a loader factory or a directory the service can never work. The failure is posted, not
  // reported from the constructor, so clients hear of it only after construction, as they do on
  // the normal path.
  if (!url_loader_factory_ || files_dir_.empty()) {
    base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
        FROM_HERE, base::BindOnce(&BackgroundDownloadService::OnDirectoryCreated,
                                  weak_factory_.GetWeakPtr(), false));
    return;
  }
  base::ThreadPool::PostTaskAndReplyWithResult(
      FROM_HERE,
      {base::MayBlock(), base::TaskShutdownBehavior::SKIP_ON_SHUTDOWN},
      base::BindOnce(&base::CreateDirectory, files_dir_),
      base::BindOnce(&BackgroundDownloadService::OnDirectoryCreated,
                     weak_factory_.GetWeakPtr()));
}

BackgroundDownloadService::~BackgroundDownloadService() = default;

void BackgroundDownloadService::OnDirectoryCreated(bool created) {
  // Set before the clients are told, so a client that calls StartDownload() from its notification
  // is served at once, ahead of the requests still waiting.
  status_ = created ? ServiceStatus::READY : ServiceStatus::UNAVAILABLE;
  for (auto& [id, client] : *clients_) {
    if (created) {
      client->OnServiceInitialized(/*state_lost=*/false, {});
    } else {
      client->OnServiceUnavailable();
    }
  }
  // Moved out first, so the loop does not run over the member while started downloads call back
  // into the service. If the directory failed, each waiting request is answered with
  // INTERNAL_ERROR here.
  std::vector<DownloadParams> waiting = std::move(waiting_);
  for (DownloadParams& params : waiting) {
    StartDownload(std::move(params));
  }
}

void BackgroundDownloadService::StartDownload(DownloadParams params) {
  // Nothing is checked yet at this point. Two waiting requests with the same guid are both queued,
  // and the second gets UNEXPECTED_GUID when the queue is drained.
  if (status_ == ServiceStatus::STARTING_UP) {
    waiting_.push_back(std::move(params));
    return;
  }
  DownloadParams::StartResult result = DownloadParams::StartResult::ACCEPTED;
  if (status_ == ServiceStatus::UNAVAILABLE) {
    result = DownloadParams::StartResult::INTERNAL_ERROR;
  } else if (!clients_->contains(params.client)) {
    result = DownloadParams::StartResult::UNEXPECTED_CLIENT;
  } else if (params.guid.empty() || downloads_.contains(params.guid)) {
    result = DownloadParams::StartResult::UNEXPECTED_GUID;
  }
  // Copied because `params` is moved away below, while the guid is still needed as map key and
  // callback argument.
  const std::string guid = params.guid;
  if (params.callback) {
    base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
        FROM_HERE, base::BindOnce(std::move(params.callback), guid, result));
  }
  if (result != DownloadParams::StartResult::ACCEPTED) {
    return;
  }
  auto request = std::make_unique<network::ResourceRequest>();
  request->url = params.request_params.url;
  request->method = params.request_params.method;
  auto download = std::make_unique<Download>();
  download->client = params.client;
  download->loader = network::SimpleURLLoader::Create(std::move(request));
  // The raw pointer stays valid after the move, since the map entry now owns the loader. The entry
  // is stored before the transfer starts, so that OnFetched() can find it.
  network::SimpleURLLoader* loader = download->loader.get();
  downloads_[guid] = std::move(download);
  started_params_.push_back(std::move(params));
  loader->DownloadToString(
      url_loader_factory_.get(),
      base::BindOnce(&BackgroundDownloadService::OnFetched,
                     weak_factory_.GetWeakPtr(), guid),
      kMaxDownloadBytes);
}

// A request still waiting is answered through its start callback and its client gets no failure
// notice; a running one is reported to the client as ABORTED. An unknown or finished guid is
// ignored.
void BackgroundDownloadService::CancelDownload(const std::string& guid) {
  for (auto it = waiting_.begin(); it != waiting_.end(); ++it) {
    if (it->guid == guid) {
      if (it->callback) {
        base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
            FROM_HERE,
            base::BindOnce(std::move(it->callback), guid,
                           DownloadParams::StartResult::CLIENT_CANCELLED));
      }
      waiting_.erase(it);
      return;
    }
  }
  if (!downloads_.contains(guid)) {
    return;
  }
  // Posted, as a transfer's end would be.
  base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
      FROM_HERE,
      base::BindOnce(&BackgroundDownloadService::Finish,
                     weak_factory_.GetWeakPtr(), guid, base::FilePath(),
                     /*succeeded=*/false, Client::FailureReason::ABORTED));
  // Destroying the loader drops its answer.
  downloads_[guid]->loader.reset();
}

void BackgroundDownloadService::OnFetched(const std::string& guid,
                                          std::optional<std::string> body) {
  auto it = downloads_.find(guid);
  if (it == downloads_.end()) {
    return;
  }
  Download& download = *it->second;
  if (const network::mojom::URLResponseHead* head =
          download.loader->ResponseInfo()) {
    // Must come before the loader is reset, because the response head belongs to the loader. The
    // reference taken here keeps the headers alive.
    download.headers = head->headers;
  }
  download.loader.reset();
  if (!body) {
    Finish(guid, base::FilePath(), /*succeeded=*/false,
           Client::FailureReason::NETWORK);
    return;
  }
  base::FilePath path = files_dir_.AppendASCII(guid);
  base::ThreadPool::PostTaskAndReplyWithResult(
      FROM_HERE,
      {base::MayBlock(), base::TaskShutdownBehavior::SKIP_ON_SHUTDOWN},
      base::BindOnce(
          [](const base::FilePath& path, const std::string& body) {
            return base::WriteFile(path, body);
          },
          path, std::move(*body)),
      base::BindOnce(&BackgroundDownloadService::OnFileWritten,
                     weak_factory_.GetWeakPtr(), guid, path));
}

void BackgroundDownloadService::OnFileWritten(const std::string& guid,
                                              base::FilePath path,
                                              bool written) {
  // The contains() test has to come first: operator[] would insert a null entry for a missing
  // guid, and that would then be dereferenced. A response without headers counts as a failure even
  // if the file was written.
  if (!downloads_.contains(guid) || !downloads_[guid]->headers ||
      !written) {
    Finish(guid, base::FilePath(), /*succeeded=*/false,
           Client::FailureReason::UNKNOWN);
    return;
  }
  Finish(guid, std::move(path), /*succeeded=*/true,
         Client::FailureReason::UNKNOWN);
}

void BackgroundDownloadService::Finish(const std::string& guid,
                                       base::FilePath path,
                                       bool succeeded,
                                       Client::FailureReason reason) {
  // The first ending wins. If a download is cancelled while its file is being written and the
  // posted ABORTED runs first, the write's later reply finds no entry and the client is not told
  // twice.
  auto it = downloads_.find(guid);
  if (it == downloads_.end()) {
    return;
  }
  std::unique_ptr<Download> download = std::move(it->second);
  // Erased before the client is called, so the client may start a new download with the same guid
  // from inside its notification.
  downloads_.erase(it);
  auto client = clients_->find(download->client);
  if (client == clients_->end()) {
    return;
  }
  CompletionInfo info;
  info.path = std::move(path);
  info.response_headers = download->headers;
  if (succeeded) {
    client->second->OnDownloadSucceeded(guid, info);
  } else {
    client->second->OnDownloadFailed(guid, info, reason);
  }
}

Client* BackgroundDownloadService::GetClientForTesting(DownloadClient id) {
  auto it = clients_->find(id);
  return it == clients_->end() ? nullptr : it->second.get();
}

}  // namespace download
