/*
 * Puts the system's additions into the hooks through which the platform drives a renderer. The
 * installs in the constructor come first, feature defaults go in before the engine initializes,
 * the settings observer and the engine hooks at thread start, and agents and observers as each
 * frame is created. Every override also calls the base class, and whether it does so before or
 * after its own work matters. The browser's settings arrive through the observer and are read back
 * from PelvaRendererConfiguration. Service workers share one handler object, which gets its broker
 * at thread start and is then told of each context's start and end.
 */
#include "app/pelva_content_renderer_client.h"

#include <utility>

#include "base/feature_list.h"
#include "base/functional/bind.h"
#include "components/cosmetic_filters/common/features.h"
#include "components/cosmetic_filters/renderer/cosmetic_filters_js_render_frame_observer.h"
#include "components/pelva_search/common/features.h"
#include "components/pelva_search/renderer/pelva_search_render_frame_observer.h"
#include "components/translate/content/renderer/pelva_translate_agent.h"
#include "content/public/renderer/render_frame.h"
#include "content/public/renderer/render_thread.h"
#include "renderer/palisar/pelva_content_settings_agent_impl.h"
#include "renderer/palisar/pelva_key_systems.h"
#include "renderer/palisar/pelva_renderer_settings_observer.h"
#include "renderer/palisar/pelva_runtime_features.h"
#include "renderer/palisar/vremming/pelva_session_cache.h"
#include "renderer/palisar/vremming_hooks/pelva_vremming_site_hooks.h"
#include "renderer/palisar/vremming_sites/vremming_sites.h"
#include "renderer/pelva_url_completion.h"

namespace {

// The isolated world of the cosmetic-filters page script.
constexpr int32_t kCosmeticFiltersWorldId = 5;
// The search page functions go to the page's own world.
constexpr int32_t kSearchDefaultWorldId = 0;

// Bound as a repeating callback into each cosmetic observer, so a run sees the settings of that
// moment and not those in force when the frame was created.
bool DeAmpEnabled() {
  return PelvaRendererConfiguration::GetSettings().de_amp_enabled;
}

}  // namespace

// None of these installs is handed the client, and the destructor undoes none of them.
PelvaContentRendererClient::PelvaContentRendererClient() {
  ephemeral_storage::InstallPelvaMemoryCachePartition();
  ephemeral_storage::InstallPelvaWorkerEphemeralStorage();
  permissions::InstallPelvaGeolocationHighAccuracy();
  pelva_drm::InstallPelvaWidevineRequestNotifier();
  pelva::InstallPelvaURLCompletion();
  translate::InstallPelvaTranslateWorldPolicy();
}

// The thread keeps a plain pointer to the observer, so it must be taken off the list before the
// member is freed, which happens after this body. With the thread already gone there is no list to
// leave.
PelvaContentRendererClient::~PelvaContentRendererClient() {
  if (settings_observer_ && content::RenderThread::Get()) {
    content::RenderThread::Get()->RemoveObserver(settings_observer_.get());
  }
}

void PelvaContentRendererClient::RenderThreadStarted() {
  // The base goes first because it takes the broker that the next statement passes on.
  ChromeContentRendererClient::RenderThreadStarted();
  // Service workers reach the browser through the broker the base took.
  search_fallback_handlers_.SetBrowserInterfaceBroker(
      browser_interface_broker_.get());
  content::RenderThread* thread = content::RenderThread::Get();
  // On a repeated start the old observer must be unregistered before the assignment below destroys
  // it. On the first start the pointer is null and this is skipped.
  if (settings_observer_ && thread) {
    thread->RemoveObserver(settings_observer_.get());
  }
  settings_observer_ = std::make_unique<PelvaRendererSettingsObserver>();
  if (thread) {
    // Registers the observer's interface with the thread's channel too.
    thread->AddObserver(settings_observer_.get());
  }
  // Before any page runs: every context's fingerprinting protection.
  pelva_palisar::InstallVremmingSites(pelva_palisar::RendererSessionKey());
  // And the system's answers at the engine's sites that read it.
  pelva_palisar::InstallPelvaVremmingSiteHooks();
}

void PelvaContentRendererClient::
    SetRuntimeFeaturesDefaultsBeforeBlinkInitialization() {
  // The platform's defaults go first so that they cannot overwrite the system's.
  ChromeContentRendererClient::
      SetRuntimeFeaturesDefaultsBeforeBlinkInitialization();
  SetPelvaRuntimeFeatureDefaults();
}

void PelvaContentRendererClient::RenderFrameCreated(
    content::RenderFrame* render_frame) {
  ChromeContentRendererClient::RenderFrameCreated(render_frame);
  // In the place of the platform's own agent; it owns itself and ends with
  // the frame.
  new PelvaContentSettingsAgentImpl(
      render_frame,
      std::make_unique<content_settings::ContentSettingsAgentImpl::Delegate>());
  // Checked once per frame, at creation. A frame made while the feature is off has no observer,
  // and RunScriptsAtDocumentStart then finds null for it.
  if (base::FeatureList::IsEnabled(
          cosmetic_filters::features::kPelvaAdblockCosmeticFiltering)) {
    new cosmetic_filters::CosmeticFiltersJsRenderFrameObserver(
        render_frame, kCosmeticFiltersWorldId,
        base::BindRepeating(&DeAmpEnabled));
  }
  if (base::FeatureList::IsEnabled(
          pelva_search::features::kPelvaSearchDefaultAPIFeature)) {
    // Owns itself and ends with the frame.
    new pelva_search::PelvaSearchRenderFrameObserver(render_frame,
                                                     kSearchDefaultWorldId);
  }
}

void PelvaContentRendererClient::RunScriptsAtDocumentStart(
    content::RenderFrame* render_frame) {
  if (auto* observer =
          cosmetic_filters::CosmeticFiltersJsRenderFrameObserver::Get(
              render_frame)) {
    // The observer's scripts go ahead of the base's own work at document start.
    observer->RunScriptsAtDocumentStart();
  }
  ChromeContentRendererClient::RunScriptsAtDocumentStart(render_frame);
}

void PelvaContentRendererClient::GetSupportedKeySystems(
    content::RenderFrame* render_frame,
    media::GetSupportedKeySystemsCB cb) {
  // The base reports key systems through the callback, not a return value, so the filter is
  // wrapped around it and sees each list before the caller does.
  ChromeContentRendererClient::GetSupportedKeySystems(
      render_frame, WrapWithWidevineFilter(std::move(cb)));
}

void PelvaContentRendererClient::WillEvaluateServiceWorkerOnWorkerThread(
    v8::Local<v8::Context> v8_context,
    int64_t service_worker_version_id,
    const GURL& service_worker_scope,
    const GURL& script_url) {
  // The scope, not the script's URL, is what the handlers are given to decide by.
  search_fallback_handlers_.AddForContext(v8_context, service_worker_scope);
  ChromeContentRendererClient::WillEvaluateServiceWorkerOnWorkerThread(
      v8_context, service_worker_version_id, service_worker_scope, script_url);
}

void PelvaContentRendererClient::WillDestroyServiceWorkerContextOnWorkerThread(
    v8::Local<v8::Context> context,
    int64_t service_worker_version_id,
    const GURL& service_worker_scope,
    const GURL& script_url) {
  // Takes the same context and scope as AddForContext, and runs before the base is told that the
  // context is ending.
  search_fallback_handlers_.RemoveForContext(context, service_worker_scope);
  ChromeContentRendererClient::WillDestroyServiceWorkerContextOnWorkerThread(
      context, service_worker_version_id, service_worker_scope, script_url);
}
