/*
 * Registers a deferred client for filter-list subscription downloads. The wrapper keeps the
 * creator function and the key, and runs the creator when the client is first needed, which then
 * reaches the ad-block service through the global browser process.
 */
#include "browser/download/pelva_download_clients.h"

#include <memory>

#include "base/functional/bind.h"
#include "browser/pelva_browser_process.h"
#include "components/download/public/background_service/deferred_client_wrapper.h"
#include "components/pelva_palisar/browser/ad_block_service.h"
#include "components/pelva_palisar/browser/ad_block_subscription_download_client.h"

namespace {

std::unique_ptr<download::Client> CreateSubscriptionDownloadClient(
    SimpleFactoryKey* key) {
  // Tested when the wrapper runs, not at registration, so the map may be filled before the browser
  // process exists.
  if (!g_pelva_browser_process) {
    return nullptr;
  }
  return std::make_unique<pelva_palisar::AdBlockSubscriptionDownloadClient>(
      g_pelva_browser_process->ad_block_service()
          ->subscription_service_manager());
}

}  // namespace

void AddPelvaDownloadClients(SimpleFactoryKey* key,
                             download::DownloadClientMap* clients) {
  // Deferred: building the client would build the ad-block service.
  clients->emplace(pelva_palisar::kAdBlockSubscriptionDownloadClient,
                   std::make_unique<download::DeferredClientWrapper>(
                       base::BindOnce(&CreateSubscriptionDownloadClient), key));
}
