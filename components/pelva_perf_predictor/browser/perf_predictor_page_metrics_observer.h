// Hands one page load's timing milestones to its tab's
// PerfPredictorTabHelper. Added for every page load of every tab; stops at
// commit for an off-the-record tab or a tab without the helper, and at the
// start of a prerendered load.
//
//   tracker->AddObserver(std::make_unique<PerfPredictorPageMetricsObserver>());
//
// Threading: the UI thread.

#ifndef COMPONENTS_PELVA_PERF_PREDICTOR_BROWSER_PERF_PREDICTOR_PAGE_METRICS_OBSERVER_H_
#define COMPONENTS_PELVA_PERF_PREDICTOR_BROWSER_PERF_PREDICTOR_PAGE_METRICS_OBSERVER_H_

#include <stdint.h>

#include "components/page_load_metrics/browser/page_load_metrics_observer.h"

namespace page_load_metrics {
class PageLoadTracker;
}

namespace pelva_perf_predictor {

class PerfPredictorTabHelper;

class PerfPredictorPageMetricsObserver
    : public page_load_metrics::PageLoadMetricsObserver {
 public:
  PerfPredictorPageMetricsObserver();
  PerfPredictorPageMetricsObserver(const PerfPredictorPageMetricsObserver&) =
      delete;
  PerfPredictorPageMetricsObserver& operator=(
      const PerfPredictorPageMetricsObserver&) = delete;
  ~PerfPredictorPageMetricsObserver() override;

  // Where the platform registers its observers for a new page load.
  static void RegisterObservers(page_load_metrics::PageLoadTracker* tracker);

  // page_load_metrics::PageLoadMetricsObserver:
  ObservePolicy OnFencedFramesStart(
      content::NavigationHandle* handle,
      const GURL& currently_committed_url) override;
  ObservePolicy OnPrerenderStart(content::NavigationHandle* handle,
                                 const GURL& currently_committed_url) override;
  ObservePolicy OnCommit(content::NavigationHandle* handle) override;
  void OnLoadEventStart(
      const page_load_metrics::mojom::PageLoadTiming& timing) override;
  void OnFirstContentfulPaintInPage(
      const page_load_metrics::mojom::PageLoadTiming& timing) override;
  void OnFirstMeaningfulPaintInMainFrameDocument(
      const page_load_metrics::mojom::PageLoadTiming& timing) override;

 private:
  void DeliverTiming(const page_load_metrics::mojom::PageLoadTiming& timing);

  int64_t navigation_id_ = 0;
  // The tab's helper, known from commit; the tab outlives its page loads.
  PerfPredictorTabHelper* tab_helper_ = nullptr;
};

}  // namespace pelva_perf_predictor

#endif  // COMPONENTS_PELVA_PERF_PREDICTOR_BROWSER_PERF_PREDICTOR_PAGE_METRICS_OBSERVER_H_
