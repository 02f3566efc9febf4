/*
 * Follows main-frame navigations with one tracker each, from start to finish, and feeds timing to
 * the committed primary load. DidStartNavigation files the tracker under the navigation's id;
 * DidFinishNavigation takes it out and commits or drops it. Timing that arrives before the first
 * primary commit is ignored.
 */
#include "components/page_load_metrics/browser/metrics_web_contents_observer.h"

#include <utility>

#include "content/public/browser/navigation_handle.h"
#include "content/public/browser/web_contents.h"

namespace page_load_metrics {

namespace {

MetricsWebContentsObserver::EmbedderObserversHook g_embedder_hook = nullptr;

}  // namespace

// static
void MetricsWebContentsObserver::SetEmbedderObserversHook(
    EmbedderObserversHook hook) {
  g_embedder_hook = hook;
}

MetricsWebContentsObserver::MetricsWebContentsObserver(
    content::WebContents* contents)
    : content::WebContentsObserver(contents),
      content::WebContentsUserData<MetricsWebContentsObserver>(*contents) {}

MetricsWebContentsObserver::~MetricsWebContentsObserver() = default;

void MetricsWebContentsObserver::OnTimingUpdated(
    const mojom::PageLoadTiming& timing) {
  if (committed_load_) {
    committed_load_->UpdateTiming(timing);
  }
}

void MetricsWebContentsObserver::DidStartNavigation(
    content::NavigationHandle* handle) {
  // These navigations get no tracker, so DidFinishNavigation finds no entry for them and returns.
  if (!handle->IsInMainFrame() || handle->IsSameDocument()) {
    return;
  }
  PageLoadTracker::StartKind kind = PageLoadTracker::StartKind::kPrimary;
  // Tested first, because a fenced frame is not the primary main frame either and would otherwise
  // count as a prerender.
  if (handle->IsInFencedFrameTree()) {
    kind = PageLoadTracker::StartKind::kFencedFrame;
  } else if (!handle->IsInPrimaryMainFrame()) {
    kind = PageLoadTracker::StartKind::kPrerender;
  }
  auto tracker = std::make_unique<PageLoadTracker>(web_contents());
  if (g_embedder_hook) {
    // Runs before Start, so what the hook sets up on the tracker is in place when the load begins.
    g_embedder_hook(tracker.get());
  }
  tracker->Start(kind, handle, web_contents()->GetLastCommittedURL());
  provisional_loads_[handle->GetNavigationId()] = {kind, std::move(tracker)};
}

void MetricsWebContentsObserver::DidFinishNavigation(
    content::NavigationHandle* handle) {
  auto it = provisional_loads_.find(handle->GetNavigationId());
  if (it == provisional_loads_.end()) {
    return;
  }
  Provisional load = std::move(it->second);
  provisional_loads_.erase(it);
  // Returning here destroys `load`, so the tracker gets no Commit and the previous committed load
  // goes on receiving timing.
  if (!handle->HasCommitted() || handle->IsDownload()) {
    return;
  }
  load.tracker->Commit(handle);
  // Only the primary page's load goes on receiving timing here.
  if (load.kind == PageLoadTracker::StartKind::kPrimary) {
    committed_load_ = std::move(load.tracker);
  }
}

WEB_CONTENTS_USER_DATA_KEY_IMPL(MetricsWebContentsObserver);

}  // namespace page_load_metrics
