// The download service's clients, by identifier: each finished download goes
// to the client that started it. Embedders add clients under identifiers of
// their own, outside the platform's range.
//
// Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_DOWNLOAD_PUBLIC_BACKGROUND_SERVICE_CLIENTS_H_
#define STANDIN_COMPONENTS_DOWNLOAD_PUBLIC_BACKGROUND_SERVICE_CLIENTS_H_

#include <map>
#include <memory>

namespace download {

class Client;

enum class DownloadClient {
  TEST = -1,
  INVALID = 0,
};

using DownloadClientMap = std::map<DownloadClient, std::unique_ptr<Client>>;

}  // namespace download

#endif  // STANDIN_COMPONENTS_DOWNLOAD_PUBLIC_BACKGROUND_SERVICE_CLIENTS_H_
