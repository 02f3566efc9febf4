/*
 * Builds one background download service per profile key, on first request. The client map is
 * assembled first, by the embedder's hook when there is one, and then handed to the service with a
 * storage directory and a URL loader factory.
 */
#include "chrome/browser/download/background_download_service_factory.h"

#include <utility>

#include "chrome/browser/browser_process.h"
#include "components/download/public/background_service/background_download_service.h"
#include "components/download/public/background_service/client.h"
#include "components/keyed_service/core/simple_dependency_manager.h"
#include "components/keyed_service/core/simple_factory_key.h"
#include "services/network/public/cpp/shared_url_loader_factory.h"

namespace {
// Consulted only while a service is being built, so it has to be set before the first GetForKey()
// for a key to affect that key.
BackgroundDownloadServiceFactory::ClientsHook g_clients_hook = nullptr;
}  // namespace

// static
void BackgroundDownloadServiceFactory::SetEmbedderClientsHook(
    ClientsHook hook) {
  g_clients_hook = hook;
}

// static
BackgroundDownloadServiceFactory*
BackgroundDownloadServiceFactory::GetInstance() {
  static base::NoDestructor<BackgroundDownloadServiceFactory> instance;
  return instance.get();
}

// static
download::BackgroundDownloadService*
BackgroundDownloadServiceFactory::GetForKey(SimpleFactoryKey* key) {
  return static_cast<download::BackgroundDownloadService*>(
      GetInstance()->GetServiceForKey(key, /*create=*/true));
}

BackgroundDownloadServiceFactory::BackgroundDownloadServiceFactory()
    : SimpleKeyedServiceFactory("download::BackgroundDownloadService",
                                SimpleDependencyManager::GetInstance()) {}

BackgroundDownloadServiceFactory::~BackgroundDownloadServiceFactory() =
    default;

// For a key whose path is /p the files go to /p/Download Service/Files. When there is no browser
// process object the service is given a null loader factory.
std::unique_ptr<KeyedService>
BackgroundDownloadServiceFactory::BuildServiceInstanceFor(
    SimpleFactoryKey* key) const {
  auto clients = std::make_unique<download::DownloadClientMap>();
  if (g_clients_hook) {
    // The hook only borrows the map, whose ownership moves to the service right after.
    g_clients_hook(key, clients.get());
  }
  // Downloads go where the profile's own files are, and through the
  // browser's factory, so that its request rewriting applies.
  return std::make_unique<download::BackgroundDownloadService>(
      std::move(clients),
      key->GetPath().AppendASCII("Download Service").AppendASCII("Files"),
      g_browser_process ? g_browser_process->shared_url_loader_factory()
                        : nullptr);
}
