// The system's content renderer client: one per renderer process, created on
// first use by the main delegate and destroyed at exit. It adds Palisar's
// renderer half to the platform's client: engine features switched before
// the engine starts, the browser's renderer settings, each frame's
// content-settings agent and cosmetic-filters observer, and the Widevine
// key system hidden until the user opts in; and the search page API in the
// pages and service workers of the system's search service.
//
// Threading: the renderer's main thread, but for the service-worker hooks,
// which run on the worker's thread.
#ifndef APP_PELVA_CONTENT_RENDERER_CLIENT_H_
#define APP_PELVA_CONTENT_RENDERER_CLIENT_H_

#include <memory>

#include "chrome/renderer/chrome_content_renderer_client.h"
#include "components/ephemeral_storage/renderer/pelva_memory_cache_partition.h"
#include "components/ephemeral_storage/renderer/pelva_worker_ephemeral_storage.h"
#include "components/pelva_drm/renderer/pelva_widevine_request_notifier.h"
#include "components/pelva_search/renderer/pelva_search_fallback_js_handlers.h"
#include "components/permissions/renderer/pelva_geolocation_high_accuracy.h"

class PelvaRendererSettingsObserver;

class PelvaContentRendererClient : public ChromeContentRendererClient {
 public:
  PelvaContentRendererClient();
  PelvaContentRendererClient(const PelvaContentRendererClient&) = delete;
  PelvaContentRendererClient& operator=(const PelvaContentRendererClient&) =
      delete;
  ~PelvaContentRendererClient() override;

  // content::ContentRendererClient:
  void RenderThreadStarted() override;
  void SetRuntimeFeaturesDefaultsBeforeBlinkInitialization() override;
  void RenderFrameCreated(content::RenderFrame* render_frame) override;
  void RunScriptsAtDocumentStart(content::RenderFrame* render_frame) override;
  void GetSupportedKeySystems(content::RenderFrame* render_frame,
                              media::GetSupportedKeySystemsCB cb) override;
  void WillEvaluateServiceWorkerOnWorkerThread(
      v8::Local<v8::Context> v8_context,
      int64_t service_worker_version_id,
      const GURL& service_worker_scope,
      const GURL& script_url) override;
  void WillDestroyServiceWorkerContextOnWorkerThread(
      v8::Local<v8::Context> context,
      int64_t service_worker_version_id,
      const GURL& service_worker_scope,
      const GURL& script_url) override;

 private:
  // Lives from RenderThreadStarted on, registered with the render thread.
  std::unique_ptr<PelvaRendererSettingsObserver> settings_observer_;
  // Used from every worker thread; given the broker as the thread starts.
  pelva_search::PelvaSearchFallbackJSHandlers search_fallback_handlers_;
};

#endif  // APP_PELVA_CONTENT_RENDERER_CLIENT_H_
