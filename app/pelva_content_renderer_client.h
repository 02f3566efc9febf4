// The system's content renderer client: one per renderer process, created on
// first use by the main delegate and destroyed at exit.
#ifndef APP_PELVA_CONTENT_RENDERER_CLIENT_H_
#define APP_PELVA_CONTENT_RENDERER_CLIENT_H_

#include "chrome/renderer/chrome_content_renderer_client.h"
#include "components/ephemeral_storage/renderer/pelva_memory_cache_partition.h"
#include "components/ephemeral_storage/renderer/pelva_worker_ephemeral_storage.h"
#include "components/pelva_drm/renderer/pelva_widevine_request_notifier.h"
#include "components/permissions/renderer/pelva_geolocation_high_accuracy.h"

class PelvaContentRendererClient : public ChromeContentRendererClient {
 public:
  PelvaContentRendererClient() {
    ephemeral_storage::InstallPelvaMemoryCachePartition();
    ephemeral_storage::InstallPelvaWorkerEphemeralStorage();
    permissions::InstallPelvaGeolocationHighAccuracy();
    pelva_drm::InstallPelvaWidevineRequestNotifier();
  }
  PelvaContentRendererClient(const PelvaContentRendererClient&) = delete;
  PelvaContentRendererClient& operator=(const PelvaContentRendererClient&) =
      delete;
  ~PelvaContentRendererClient() override = default;
};

#endif  // APP_PELVA_CONTENT_RENDERER_CLIENT_H_
