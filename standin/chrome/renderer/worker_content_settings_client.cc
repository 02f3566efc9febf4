/*
 * Answers a worker's storage question through one process-wide function pointer and reaches the
 * browser's settings manager over a pipe that each client opens lazily. The installed query
 * receives the client itself, so it can read the client's origins and use its manager.
 */
#include "chrome/renderer/worker_content_settings_client.h"

#include <utility>

namespace {

// Plain pointer without a lock, so it has to be set before other threads read it.
WorkerContentSettingsClient::EphemeralStorageOriginQuery g_query = nullptr;

}  // namespace

// static
void WorkerContentSettingsClient::SetEphemeralStorageOriginQuery(
    EphemeralStorageOriginQuery query) {
  g_query = query;
}

WorkerContentSettingsClient::WorkerContentSettingsClient(
    const url::Origin& document_origin,
    bool is_unique_origin,
    const net::SiteForCookies& site_for_cookies,
    const std::optional<url::Origin>& top_frame_origin,
    const base::UnguessableToken& frame_token,
    ManagerBinder binder)
    : document_origin_(document_origin),
      is_unique_origin_(is_unique_origin),
      site_for_cookies_(site_for_cookies),
      top_frame_origin_(top_frame_origin),
      frame_token_(frame_token),
      binder_(std::move(binder)) {}

WorkerContentSettingsClient::~WorkerContentSettingsClient() = default;

scoped_refptr<const blink::SecurityOrigin>
WorkerContentSettingsClient::GetEphemeralStorageOriginSync() {
  return g_query ? g_query(*this) : nullptr;
}

content_settings::mojom::ContentSettingsManager*
WorkerContentSettingsClient::GetContentSettingsManager() {
  // The remote counts as bound as soon as its receiver is made, so later calls skip the binder and
  // share one pipe.
  if (!content_settings_manager_.is_bound()) {
    binder_.Run(content_settings_manager_.BindNewPipeAndPassReceiver());
  }
  return content_settings_manager_.get();
}
