// The user's filter-list subscriptions (lists by URL): the downloads of
// their lists arrive here. Loading a downloaded list into an engine comes
// with the filter-list service; until then the manager keeps where each
// subscription's last download was written.
//
//   manager->OnSubscriptionDownloaded(guid, path);
//   manager->GetDownloadedPath(guid);  // path
//
// Threading: the UI thread.

#ifndef COMPONENTS_PELVA_PALISAR_BROWSER_AD_BLOCK_SUBSCRIPTION_SERVICE_MANAGER_H_
#define COMPONENTS_PELVA_PALISAR_BROWSER_AD_BLOCK_SUBSCRIPTION_SERVICE_MANAGER_H_

#include <map>
#include <optional>
#include <string>

#include "base/files/file_path.h"

namespace pelva_palisar {

class AdBlockSubscriptionServiceManager {
 public:
  AdBlockSubscriptionServiceManager();
  AdBlockSubscriptionServiceManager(const AdBlockSubscriptionServiceManager&) =
      delete;
  AdBlockSubscriptionServiceManager& operator=(
      const AdBlockSubscriptionServiceManager&) = delete;
  ~AdBlockSubscriptionServiceManager();

  // `guid` names the download of one subscription.
  void OnSubscriptionDownloaded(const std::string& guid,
                                const base::FilePath& path);
  // Keeps the last good download, if any.
  void OnSubscriptionDownloadFailed(const std::string& guid);

  std::optional<base::FilePath> GetDownloadedPath(const std::string& guid) const;

 private:
  std::map<std::string, base::FilePath> downloaded_;
};

}  // namespace pelva_palisar

#endif  // COMPONENTS_PELVA_PALISAR_BROWSER_AD_BLOCK_SUBSCRIPTION_SERVICE_MANAGER_H_
