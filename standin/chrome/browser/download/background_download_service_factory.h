// Each profile key's download service, built with its client map: the
// platform's clients (none stood in) and then those the embedder's hook
// adds. An off-the-record key has none.
//
//   BackgroundDownloadServiceFactory::SetEmbedderClientsHook(&AddClients);
//   download::BackgroundDownloadService* service =
//       BackgroundDownloadServiceFactory::GetForKey(key);
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_DOWNLOAD_BACKGROUND_DOWNLOAD_SERVICE_FACTORY_H_
#define STANDIN_CHROME_BROWSER_DOWNLOAD_BACKGROUND_DOWNLOAD_SERVICE_FACTORY_H_

#include <memory>

#include "base/no_destructor.h"
#include "components/download/public/background_service/clients.h"
#include "components/keyed_service/core/simple_keyed_service_factory.h"

namespace download {
class BackgroundDownloadService;
}

class BackgroundDownloadServiceFactory : public SimpleKeyedServiceFactory {
 public:
  // Adds the embedder's clients to a new service's map; null removes.
  using ClientsHook = void (*)(SimpleFactoryKey* key,
                               download::DownloadClientMap* clients);
  static void SetEmbedderClientsHook(ClientsHook hook);

  static BackgroundDownloadServiceFactory* GetInstance();
  // Built on first use.
  static download::BackgroundDownloadService* GetForKey(SimpleFactoryKey* key);

 private:
  friend class base::NoDestructor<BackgroundDownloadServiceFactory>;
  BackgroundDownloadServiceFactory();
  ~BackgroundDownloadServiceFactory() override;

  // SimpleKeyedServiceFactory:
  std::unique_ptr<KeyedService> BuildServiceInstanceFor(
      SimpleFactoryKey* key) const override;
};

#endif  // STANDIN_CHROME_BROWSER_DOWNLOAD_BACKGROUND_DOWNLOAD_SERVICE_FACTORY_H_
