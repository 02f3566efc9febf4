// One profile key's downloads of filter-list subscriptions, over that key's
// background download service: it starts them, matches completions to
// subscription URLs, moves each received file into the subscription's
// directory as "list_text.txt", and reports through callbacks that the
// subscription service manager installs. The ad-block service reaches the
// Default profile's manager through a getter, since it exists before any
// profile.
//
//   getter.Run(base::BindOnce([](AdBlockSubscriptionDownloadManager* m) {
//     m->StartDownload(url, /*from_ui=*/true);
//   }));
//
// Threading: the UI thread; directory and file work on the background task
// runner, whose results come back through weak pointers.

#ifndef COMPONENTS_PELVA_PALISAR_BROWSER_AD_BLOCK_SUBSCRIPTION_DOWNLOAD_MANAGER_H_
#define COMPONENTS_PELVA_PALISAR_BROWSER_AD_BLOCK_SUBSCRIPTION_DOWNLOAD_MANAGER_H_

#include <map>
#include <string>

#include "base/files/file_path.h"
#include "base/functional/callback.h"
#include "base/memory/scoped_refptr.h"
#include "base/memory/weak_ptr.h"
#include "base/task/sequenced_task_runner.h"
#include "components/download/public/background_service/download_params.h"
#include "components/keyed_service/core/keyed_service.h"
#include "url/gurl.h"

namespace download {
class BackgroundDownloadService;
}

namespace pelva_palisar {

inline constexpr char kSubscriptionListTextFile[] = "list_text.txt";
inline constexpr char kDownloadSucceededHistogram[] =
    "PelvaPalisar.AdBlockSubscriptionDownloadManager.DownloadSucceeded";

class AdBlockSubscriptionDownloadManager : public KeyedService {
 public:
  // Runs the callback with the Default profile's manager, at once when it
  // exists, else once it does.
  using DownloadManagerGetter = base::RepeatingCallback<void(
      base::OnceCallback<void(AdBlockSubscriptionDownloadManager*)>)>;
  using SubscriptionPathCallback =
      base::RepeatingCallback<base::FilePath(const GURL&)>;
  using UrlCallback = base::RepeatingCallback<void(const GURL&)>;

  // `download_service` is the same key's and outlives the manager (the key's
  // dependency manager destroys dependents first).
  AdBlockSubscriptionDownloadManager(
      download::BackgroundDownloadService* download_service,
      scoped_refptr<base::SequencedTaskRunner> background_task_runner);
  AdBlockSubscriptionDownloadManager(
      const AdBlockSubscriptionDownloadManager&) = delete;
  AdBlockSubscriptionDownloadManager& operator=(
      const AdBlockSubscriptionDownloadManager&) = delete;
  ~AdBlockSubscriptionDownloadManager() override;

  // KeyedService: no more downloads; pending ones are cancelled.
  void Shutdown() override;

  // Settings-page downloads go first and need no particular network.
  virtual void StartDownload(const GURL& download_url, bool from_ui);
  // Asks the service to cancel every pending id; late completions of them
  // are still matched.
  virtual void CancelAllPendingDownloads();

  bool IsAvailableForDownloads() const { return is_available_for_downloads_; }
  // For the client: the download service is gone for good.
  void SetUnavailable() { is_available_for_downloads_ = false; }

  void set_subscription_path_callback(SubscriptionPathCallback callback) {
    subscription_path_callback_ = std::move(callback);
  }
  void set_on_download_succeeded_callback(UrlCallback callback) {
    on_download_succeeded_ = std::move(callback);
  }
  void set_on_download_failed_callback(UrlCallback callback) {
    on_download_failed_ = std::move(callback);
  }

  // From the client. An id that is not pending is ignored.
  void OnDownloadSucceeded(const std::string& download_id,
                           const base::FilePath& file_path);
  void OnDownloadFailed(const std::string& download_id);

  download::BackgroundDownloadService* download_service() const {
    return download_service_;
  }
  base::WeakPtr<AdBlockSubscriptionDownloadManager> AsWeakPtr() {
    return weak_factory_.GetWeakPtr();
  }

 private:
  void OnDownloadStarted(const GURL& download_url,
                         const std::string& download_id,
                         download::DownloadParams::StartResult result);
  void OnDirCreated(const base::FilePath& downloaded_file,
                    const GURL& download_url,
                    bool created);
  void OnFileMoved(const GURL& download_url, bool moved);

  std::map<std::string, GURL> pending_download_guids_;
  download::BackgroundDownloadService* const download_service_;
  bool is_available_for_downloads_ = true;
  const scoped_refptr<base::SequencedTaskRunner> background_task_runner_;
  SubscriptionPathCallback subscription_path_callback_;
  UrlCallback on_download_succeeded_;
  UrlCallback on_download_failed_;
  base::WeakPtrFactory<AdBlockSubscriptionDownloadManager> weak_factory_{this};
};

}  // namespace pelva_palisar

#endif  // COMPONENTS_PELVA_PALISAR_BROWSER_AD_BLOCK_SUBSCRIPTION_DOWNLOAD_MANAGER_H_
