/*
 * Decides whether a worker's storage is ephemeral and, if so, under which origin. Cheap local
 * checks run first, and only workers that pass them make the blocking call to the browser through
 * the content settings manager.
 */
#include "components/ephemeral_storage/renderer/pelva_worker_ephemeral_storage.h"

#include <optional>

#include "base/feature_list.h"
#include "chrome/renderer/worker_content_settings_client.h"
#include "components/pelva_palisar/core/common/features.h"
#include "net/base/registry_controlled_domains/registry_controlled_domain.h"
#include "third_party/blink/renderer/core/frame/frame.h"
#include "url/origin.h"

namespace ephemeral_storage {

void InstallPelvaWorkerEphemeralStorage() {
  WorkerContentSettingsClient::SetEphemeralStorageOriginQuery(
      &GetWorkerEphemeralStorageOrigin);
}

scoped_refptr<const blink::SecurityOrigin> GetWorkerEphemeralStorageOrigin(
    WorkerContentSettingsClient& client) {
  if (!base::FeatureList::IsEnabled(net::features::kPelvaEphemeralStorage) ||
      client.is_unique_origin() || client.document_origin().opaque()) {
    return nullptr;
  }
  const url::Origin& origin = client.document_origin();
  // A first-party worker's storage is regular unless 1PES may apply, which
  // only the browser knows.
  if (!base::FeatureList::IsEnabled(
          net::features::kPelvaFirstPartyEphemeralStorage) &&
      client.top_frame_origin() &&
      net::registry_controlled_domains::SameDomainOrHost(
          origin, *client.top_frame_origin(),
          net::registry_controlled_domains::INCLUDE_PRIVATE_REGISTRIES)) {
    return nullptr;
  }
  std::optional<url::Origin> storage_origin;
  // Both a granted answer and a filled-in origin are needed; otherwise the worker is treated as
  // having regular storage.
  if (!client.GetContentSettingsManager()->AllowEphemeralStorageAccess(
          client.frame_token(), origin, client.site_for_cookies(),
          client.top_frame_origin(), &storage_origin) ||
      !storage_origin) {
    return nullptr;
  }
  return blink::SecurityOrigin::Create(*storage_origin);
}

}  // namespace ephemeral_storage
