// A profile key's download service: downloads that run apart from any tab,
// each handed, when it ends, to the client that started it. The transfers
// themselves are the network stack's and are not stood in.
//
//   download::BackgroundDownloadService* service =
//       BackgroundDownloadServiceFactory::GetForKey(profile->GetProfileKey());
//
// Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_DOWNLOAD_PUBLIC_BACKGROUND_SERVICE_BACKGROUND_DOWNLOAD_SERVICE_H_
#define STANDIN_COMPONENTS_DOWNLOAD_PUBLIC_BACKGROUND_SERVICE_BACKGROUND_DOWNLOAD_SERVICE_H_

#include <memory>

#include "components/download/public/background_service/clients.h"
#include "components/keyed_service/core/keyed_service.h"

namespace download {

class BackgroundDownloadService : public KeyedService {
 public:
  explicit BackgroundDownloadService(std::unique_ptr<DownloadClientMap> clients);
  BackgroundDownloadService(const BackgroundDownloadService&) = delete;
  BackgroundDownloadService& operator=(const BackgroundDownloadService&) =
      delete;
  ~BackgroundDownloadService() override;

  // The client registered under `id`, as the service hands it downloads;
  // null when none is.
  Client* GetClientForTesting(DownloadClient id);

 private:
  const std::unique_ptr<DownloadClientMap> clients_;
};

}  // namespace download

#endif  // STANDIN_COMPONENTS_DOWNLOAD_PUBLIC_BACKGROUND_SERVICE_BACKGROUND_DOWNLOAD_SERVICE_H_
