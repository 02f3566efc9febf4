// A profile key's download service: downloads that run apart from any tab,
// fetched with GET through the browser's URL-loader factory into files of
// the service's own directory, each handed, when it ends, to the client
// that started it. Nothing persists across restarts.
//
//   download::BackgroundDownloadService* service =
//       BackgroundDownloadServiceFactory::GetForKey(profile->GetProfileKey());
//   service->StartDownload(std::move(params));
//
// The service comes up once its directory exists (clients then hear
// OnServiceInitialized; without a directory or a URL-loader factory,
// OnServiceUnavailable). Downloads asked for before that wait.
//
// Threading: the UI thread; files are written on the thread pool.

#ifndef STANDIN_COMPONENTS_DOWNLOAD_PUBLIC_BACKGROUND_SERVICE_BACKGROUND_DOWNLOAD_SERVICE_H_
#define STANDIN_COMPONENTS_DOWNLOAD_PUBLIC_BACKGROUND_SERVICE_BACKGROUND_DOWNLOAD_SERVICE_H_

#include <cstddef>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "base/files/file_path.h"
#include "base/memory/scoped_refptr.h"
#include "base/memory/weak_ptr.h"
#include "components/download/public/background_service/client.h"
#include "components/download/public/background_service/clients.h"
#include "components/download/public/background_service/download_params.h"
#include "components/keyed_service/core/keyed_service.h"

namespace network {
class SharedURLLoaderFactory;
class SimpleURLLoader;
}

namespace download {

// Larger bodies fail the download.
inline constexpr size_t kMaxDownloadBytes = 64u << 20;

class BackgroundDownloadService : public KeyedService {
 public:
  enum class ServiceStatus { STARTING_UP, READY, UNAVAILABLE };

  // `files_dir` holds the downloaded files; `url_loader_factory` may be
  // null (the service is then unavailable).
  BackgroundDownloadService(
      std::unique_ptr<DownloadClientMap> clients,
      base::FilePath files_dir,
      scoped_refptr<network::SharedURLLoaderFactory> url_loader_factory);
  BackgroundDownloadService(const BackgroundDownloadService&) = delete;
  BackgroundDownloadService& operator=(const BackgroundDownloadService&) =
      delete;
  ~BackgroundDownloadService() override;

  ServiceStatus GetStatus() const { return status_; }

  // The start result reaches params.callback, posted.
  void StartDownload(DownloadParams params);
  // A download still running ends with ABORTED; an unknown guid is ignored.
  void CancelDownload(const std::string& guid);

  // The client registered under `id`, as the service hands it downloads;
  // null when none is.
  Client* GetClientForTesting(DownloadClient id);
  // The parameters of every accepted download in order, without their
  // callbacks.
  const std::vector<DownloadParams>& GetStartedParamsForTesting() const {
    return started_params_;
  }

 private:
  struct Download;

  void OnDirectoryCreated(bool created);
  void Fetch(const std::string& guid);
  void OnFetched(const std::string& guid, std::optional<std::string> body);
  void OnFileWritten(const std::string& guid,
                     base::FilePath path,
                     bool written);
  void Finish(const std::string& guid,
              base::FilePath path,
              bool succeeded,
              Client::FailureReason reason);

  const std::unique_ptr<DownloadClientMap> clients_;
  const base::FilePath files_dir_;
  const scoped_refptr<network::SharedURLLoaderFactory> url_loader_factory_;
  ServiceStatus status_ = ServiceStatus::STARTING_UP;
  // Running or waiting downloads by guid.
  std::map<std::string, std::unique_ptr<Download>> downloads_;
  // Asked for before the service came up.
  std::vector<DownloadParams> waiting_;
  std::vector<DownloadParams> started_params_;
  base::WeakPtrFactory<BackgroundDownloadService> weak_factory_{this};
};

}  // namespace download

#endif  // STANDIN_COMPONENTS_DOWNLOAD_PUBLIC_BACKGROUND_SERVICE_BACKGROUND_DOWNLOAD_SERVICE_H_
