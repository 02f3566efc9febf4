// One page load as the platform follows it, from its navigation's start:
// the observers the embedder registers for it, the start kind, the commit
// and the timing milestones, delivered to each observer until it stops.
//
//   void RegisterObservers(page_load_metrics::PageLoadTracker* tracker) {
//     tracker->AddObserver(std::make_unique<MyObserver>());
//   }
//
// Threading: the UI thread. Owned by the tab's MetricsWebContentsObserver.

#ifndef STANDIN_COMPONENTS_PAGE_LOAD_METRICS_BROWSER_PAGE_LOAD_TRACKER_H_
#define STANDIN_COMPONENTS_PAGE_LOAD_METRICS_BROWSER_PAGE_LOAD_TRACKER_H_

#include <memory>
#include <vector>

#include "base/functional/function_ref.h"
#include "components/page_load_metrics/browser/page_load_metrics_observer.h"
#include "components/page_load_metrics/common/page_load_metrics.mojom.h"

namespace content {
class NavigationHandle;
class WebContents;
}  // namespace content

namespace page_load_metrics {

class PageLoadTracker {
 public:
  enum class StartKind {
    kPrimary,
    kPrerender,
    kFencedFrame,
  };

  // `contents` outlives the tracker.
  explicit PageLoadTracker(content::WebContents* contents);
  PageLoadTracker(const PageLoadTracker&) = delete;
  PageLoadTracker& operator=(const PageLoadTracker&) = delete;
  ~PageLoadTracker();

  void AddObserver(std::unique_ptr<PageLoadMetricsObserver> observer);
  content::WebContents* GetWebContents() const { return contents_; }

  // The tab's per-page-load events.
  void Start(StartKind kind,
             content::NavigationHandle* handle,
             const GURL& currently_committed_url);
  void Commit(content::NavigationHandle* handle);
  // Tells each observer about the milestones `timing` holds for the first
  // time: load event start, first contentful paint, first meaningful paint.
  void UpdateTiming(const mojom::PageLoadTiming& timing);

  size_t observer_count() const { return observers_.size(); }

 private:
  using Policy = PageLoadMetricsObserver::ObservePolicy;
  // Drops the observers whose answer to `event` is STOP_OBSERVING.
  void Ask(base::FunctionRef<Policy(PageLoadMetricsObserver&)> event);

  content::WebContents* const contents_;
  std::vector<std::unique_ptr<PageLoadMetricsObserver>> observers_;
  mojom::PageLoadTiming timing_;
};

}  // namespace page_load_metrics

#endif  // STANDIN_COMPONENTS_PAGE_LOAD_METRICS_BROWSER_PAGE_LOAD_TRACKER_H_
