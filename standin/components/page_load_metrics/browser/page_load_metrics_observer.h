// Hears about one page load: how it started, its commit and its timing
// milestones. The page's tracker owns its observers and drops one as soon as
// it answers STOP_OBSERVING.
//
//   class MyObserver : public page_load_metrics::PageLoadMetricsObserver {
//     ObservePolicy OnCommit(content::NavigationHandle* handle) override;
//   };
//
// Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_PAGE_LOAD_METRICS_BROWSER_PAGE_LOAD_METRICS_OBSERVER_H_
#define STANDIN_COMPONENTS_PAGE_LOAD_METRICS_BROWSER_PAGE_LOAD_METRICS_OBSERVER_H_

#include "components/page_load_metrics/common/page_load_metrics.mojom.h"
#include "url/gurl.h"

namespace content {
class NavigationHandle;
}

namespace page_load_metrics {

class PageLoadMetricsObserver {
 public:
  enum ObservePolicy {
    CONTINUE_OBSERVING,
    STOP_OBSERVING,
  };

  virtual ~PageLoadMetricsObserver() = default;

  // The load started in a fenced frame, or as a prerendered page.
  virtual ObservePolicy OnFencedFramesStart(
      content::NavigationHandle* navigation_handle,
      const GURL& currently_committed_url) {
    return CONTINUE_OBSERVING;
  }
  virtual ObservePolicy OnPrerenderStart(
      content::NavigationHandle* navigation_handle,
      const GURL& currently_committed_url) {
    return CONTINUE_OBSERVING;
  }
  virtual ObservePolicy OnCommit(content::NavigationHandle* navigation_handle) {
    return CONTINUE_OBSERVING;
  }
  // Each once per load, the first time `timing` holds the milestone.
  virtual void OnLoadEventStart(const mojom::PageLoadTiming& timing) {}
  virtual void OnFirstContentfulPaintInPage(
      const mojom::PageLoadTiming& timing) {}
  virtual void OnFirstMeaningfulPaintInMainFrameDocument(
      const mojom::PageLoadTiming& timing) {}
};

}  // namespace page_load_metrics

#endif  // STANDIN_COMPONENTS_PAGE_LOAD_METRICS_BROWSER_PAGE_LOAD_METRICS_OBSERVER_H_
