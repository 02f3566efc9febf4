/*
 * Fans the events of one page load out to its observers. Start and commit events go through Ask,
 * which collects an answer from each observer and keeps those that want more. Timing updates take
 * another path: UpdateTiming compares the new snapshot with the stored one and calls observers
 * directly, without an answer. Observers must be added before Start to hear how the load began.
 */
#include "components/page_load_metrics/browser/page_load_tracker.h"

#include <algorithm>
#include <utility>

namespace page_load_metrics {

PageLoadTracker::PageLoadTracker(content::WebContents* contents)
    : contents_(contents) {}

PageLoadTracker::~PageLoadTracker() = default;

void PageLoadTracker::AddObserver(
    std::unique_ptr<PageLoadMetricsObserver> observer) {
  observers_.push_back(std::move(observer));
}

// Rebuilds the list in its old order. Observers that answer STOP_OBSERVING stay in the old vector
// and are destroyed only at the final assignment, after the last one was asked. An event must not
// add observers to this tracker, since the loop is walking observers_ and the assignment replaces
// it.
void PageLoadTracker::Ask(
    base::FunctionRef<Policy(PageLoadMetricsObserver&)> event) {
  std::vector<std::unique_ptr<PageLoadMetricsObserver>> kept;
  for (auto& observer : observers_) {
    if (event(*observer) == PageLoadMetricsObserver::CONTINUE_OBSERVING) {
      kept.push_back(std::move(observer));
    }
  }
  observers_ = std::move(kept);
}

void PageLoadTracker::Start(StartKind kind,
                            content::NavigationHandle* handle,
                            const GURL& currently_committed_url) {
  switch (kind) {
    // A primary start notifies nobody; such observers first hear of the load at Commit.
    case StartKind::kPrimary:
      return;
    case StartKind::kPrerender:
      Ask([&](PageLoadMetricsObserver& observer) {
        return observer.OnPrerenderStart(handle, currently_committed_url);
      });
      return;
    case StartKind::kFencedFrame:
      Ask([&](PageLoadMetricsObserver& observer) {
        return observer.OnFencedFramesStart(handle, currently_committed_url);
      });
      return;
  }
}

void PageLoadTracker::Commit(content::NavigationHandle* handle) {
  Ask([&](PageLoadMetricsObserver& observer) {
    return observer.OnCommit(handle);
  });
}

void PageLoadTracker::UpdateTiming(const mojom::PageLoadTiming& timing) {
  // A milestone is new when it is present now and was absent in the previous snapshot, so the
  // three flags must be computed before timing_ is overwritten. With load event start at 300 ms in
  // one update, and the same value plus a first contentful paint in the next, the second update
  // reports only the paint. Presence is tested, not the value, so a zero duration counts.
  const bool load_event_start = timing.document_timing.load_event_start &&
                                !timing_.document_timing.load_event_start;
  const bool first_contentful_paint =
      timing.paint_timing.first_contentful_paint &&
      !timing_.paint_timing.first_contentful_paint;
  const bool first_meaningful_paint =
      timing.paint_timing.first_meaningful_paint &&
      !timing_.paint_timing.first_meaningful_paint;
  timing_ = timing;
  // Each observer gets its new milestones in this fixed order, whatever their times, and always
  // with the whole snapshot.
  for (auto& observer : observers_) {
    if (load_event_start) {
      observer->OnLoadEventStart(timing);
    }
    if (first_contentful_paint) {
      observer->OnFirstContentfulPaintInPage(timing);
    }
    if (first_meaningful_paint) {
      observer->OnFirstMeaningfulPaintInMainFrameDocument(timing);
    }
  }
}

}  // namespace page_load_metrics
