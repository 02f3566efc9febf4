#include "components/download/public/background_service/background_download_service.h"

#include <utility>

#include "components/download/public/background_service/client.h"

namespace download {

BackgroundDownloadService::BackgroundDownloadService(
    std::unique_ptr<DownloadClientMap> clients)
    : clients_(std::move(clients)) {}

BackgroundDownloadService::~BackgroundDownloadService() = default;

Client* BackgroundDownloadService::GetClientForTesting(DownloadClient id) {
  auto it = clients_->find(id);
  return it == clients_->end() ? nullptr : it->second.get();
}

}  // namespace download
