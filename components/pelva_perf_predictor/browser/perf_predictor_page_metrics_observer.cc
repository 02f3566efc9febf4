/*
 * Forwards a page load's timing to the helper of the tab it belongs to. An observer is added to
 * each load's tracker and finds the helper at commit, where it also decides whether to go on.
 * After that, the load event, first contentful paint and first meaningful paint callbacks all pass
 * through one delivery method, which drops the timing while no helper is known.
 */
#include "components/pelva_perf_predictor/browser/perf_predictor_page_metrics_observer.h"

#include <memory>

#include "base/logging.h"
#include "components/page_load_metrics/browser/page_load_tracker.h"
#include "components/pelva_perf_predictor/browser/perf_predictor_tab_helper.h"
#include "content/public/browser/browser_context.h"
#include "content/public/browser/navigation_handle.h"
#include "content/public/browser/web_contents.h"

namespace pelva_perf_predictor {

PerfPredictorPageMetricsObserver::PerfPredictorPageMetricsObserver() = default;

PerfPredictorPageMetricsObserver::~PerfPredictorPageMetricsObserver() = default;

// static
void PerfPredictorPageMetricsObserver::RegisterObservers(
    page_load_metrics::PageLoadTracker* tracker) {
  // The tracker takes ownership, so each page load gets an observer of its own and no state
  // carries over between loads.
  tracker->AddObserver(std::make_unique<PerfPredictorPageMetricsObserver>());
}

page_load_metrics::PageLoadMetricsObserver::ObservePolicy
PerfPredictorPageMetricsObserver::OnFencedFramesStart(
    content::NavigationHandle* handle,
    const GURL& currently_committed_url) {
  return CONTINUE_OBSERVING;
}

page_load_metrics::PageLoadMetricsObserver::ObservePolicy
PerfPredictorPageMetricsObserver::OnPrerenderStart(
    content::NavigationHandle* handle,
    const GURL& currently_committed_url) {
  // Stopping here means a prerendered load never gets as far as OnCommit().
  return STOP_OBSERVING;
}

page_load_metrics::PageLoadMetricsObserver::ObservePolicy
PerfPredictorPageMetricsObserver::OnCommit(content::NavigationHandle* handle) {
  content::WebContents* contents = handle->GetWebContents();
  // Tested before the helper is looked up, so an off-the-record load leaves tab_helper_ null and
  // logs nothing.
  if (contents->GetBrowserContext()->IsOffTheRecord()) {
    return STOP_OBSERVING;
  }
  navigation_id_ = handle->GetNavigationId();
  tab_helper_ = PerfPredictorTabHelper::FromWebContents(contents);
  if (!tab_helper_) {
    VLOG(2) << navigation_id_ << " could not get PerfPredictorTabHelper";
    return STOP_OBSERVING;
  }
  return CONTINUE_OBSERVING;
}

// Passes on the whole timing structure, not just the milestone that caused the call, so values set
// earlier without a callback here, such as DOMContentLoaded, travel along.
void PerfPredictorPageMetricsObserver::DeliverTiming(
    const page_load_metrics::mojom::PageLoadTiming& timing) {
  if (!tab_helper_) {
    VLOG(2) << "PerfPredictorTabHelper not ready for timing updates";
    return;
  }
  tab_helper_->OnPageLoadTimingUpdated(timing);
}

void PerfPredictorPageMetricsObserver::OnLoadEventStart(
    const page_load_metrics::mojom::PageLoadTiming& timing) {
  DeliverTiming(timing);
}

void PerfPredictorPageMetricsObserver::OnFirstContentfulPaintInPage(
    const page_load_metrics::mojom::PageLoadTiming& timing) {
  DeliverTiming(timing);
}

void PerfPredictorPageMetricsObserver::
    OnFirstMeaningfulPaintInMainFrameDocument(
        const page_load_metrics::mojom::PageLoadTiming& timing) {
  DeliverTiming(timing);
}

}  // namespace pelva_perf_predictor
