/*
 * Takes a frame's URL from navigation start to commit, has the handler fetch that document's
 * rules, and applies them once both the rules and document start have come. A one-shot event joins
 * the two: fetching signals it, and document start either finds it signaled or queues a task on
 * it. Each commit replaces the event and drops the weak pointers, so it has to come before its
 * document's start.
 */
#include "components/cosmetic_filters/renderer/cosmetic_filters_js_render_frame_observer.h"

#include <utility>

#include "base/feature_list.h"
#include "base/functional/bind.h"
#include "base/location.h"
#include "components/cosmetic_filters/common/features.h"
#include "content/public/renderer/render_frame.h"
#include "third_party/blink/public/web/web_isolated_world_info.h"
#include "third_party/blink/public/web/web_local_frame.h"
#include "url/origin.h"
#include "url/url_constants.h"

namespace cosmetic_filters {

namespace {

constexpr char kCosmeticFiltersWorldOrigin[] = "chrome://cosmetic_filters";

// The isolated world is described once per renderer process.
bool g_world_configured = false;

}  // namespace

CosmeticFiltersJsRenderFrameObserver::CosmeticFiltersJsRenderFrameObserver(
    content::RenderFrame* render_frame,
    int32_t isolated_world_id,
    base::RepeatingCallback<bool()> de_amp_enabled_getter)
    : content::RenderFrameObserver(render_frame),
      content::RenderFrameObserverTracker<CosmeticFiltersJsRenderFrameObserver>(
          render_frame),
      isolated_world_id_(isolated_world_id),
      handler_(std::make_unique<CosmeticFiltersJSHandler>(render_frame,
                                                          isolated_world_id)),
      de_amp_enabled_getter_(std::move(de_amp_enabled_getter)),
      ready_(std::make_unique<base::OneShotEvent>()) {}

CosmeticFiltersJsRenderFrameObserver::~CosmeticFiltersJsRenderFrameObserver() =
    default;

void CosmeticFiltersJsRenderFrameObserver::OnDestruct() {
  delete this;
}

void CosmeticFiltersJsRenderFrameObserver::DidStartNavigation(
    const GURL& url,
    std::optional<blink::WebNavigationType> navigation_type) {
  url_ = url;
}

void CosmeticFiltersJsRenderFrameObserver::ReadyToCommitNavigation(
    blink::WebDocumentLoader* document_loader) {
  // The last document's waiting start task goes with its event.
  ready_ = std::make_unique<base::OneShotEvent>();
  // Drops a reply still on its way for the last document, which would otherwise signal the new
  // event. Must come before the new weak pointer is handed out below.
  weak_factory_.InvalidateWeakPtrs();

  if (url_.is_empty() || !url_.is_valid() ||
      url_.spec() == url::kAboutBlankURL) {
    url_ = url::Origin(render_frame()->GetWebFrame()->GetSecurityOrigin())
               .GetURL();
  }
  if (!url_.SchemeIsHTTPOrHTTPS()) {
    return;
  }
  if (base::FeatureList::IsEnabled(features::kCosmeticFilterSyncLoad)) {
    // Without a callback the call waits for the answer. On false the event stays unsignaled, so
    // this document's rules are never applied.
    if (handler_->ProcessURL(url_, std::nullopt)) {
      ready_->Signal();
    }
    return;
  }
  handler_->ProcessURL(
      url_,
      base::BindOnce(&CosmeticFiltersJsRenderFrameObserver::OnUrlProcessed,
                     weak_factory_.GetWeakPtr()));
}

void CosmeticFiltersJsRenderFrameObserver::OnUrlProcessed() {
  ready_->Signal();
}

void CosmeticFiltersJsRenderFrameObserver::RunScriptsAtDocumentStart() {
  if (ready_->is_signaled()) {
    ApplyRules();
    return;
  }
  ready_->Post(
      FROM_HERE,
      base::BindOnce(&CosmeticFiltersJsRenderFrameObserver::ApplyRules,
                     weak_factory_.GetWeakPtr()),
      render_frame()->GetTaskRunner(blink::TaskType::kInternalDefault));
}

void CosmeticFiltersJsRenderFrameObserver::ApplyRules() {
  // The getter runs for each document, so a changed setting takes effect at the next one.
  handler_->ApplyRules(de_amp_enabled_getter_.Run());
}

// Only the first document in the process gets past the flag, so all observers need to share one
// world id.
void CosmeticFiltersJsRenderFrameObserver::DidCreateNewDocument() {
  if (g_world_configured) {
    return;
  }
  g_world_configured = true;
  blink::WebIsolatedWorldInfo info;
  info.security_origin = blink::WebSecurityOrigin(
      url::Origin::Create(GURL(kCosmeticFiltersWorldOrigin)));
  info.content_security_policy = "";
  blink::SetIsolatedWorldInfo(isolated_world_id_, info);
}

void CosmeticFiltersJsRenderFrameObserver::DidCreateScriptContext(
    v8::Local<v8::Context> context,
    int32_t world_id) {
  // Contexts of other worlds are passed over, which keeps the bindings away from the page's own
  // scripts.
  if (world_id == isolated_world_id_) {
    handler_->InstallBindings(context);
  }
}

}  // namespace cosmetic_filters
