// The tab's follower of page loads: a PageLoadTracker for each main-frame
// navigation of the tab from its start, with the observers the embedder
// registers for it; the primary page's tracker lives until the next primary
// commit or the tab's end and receives the page's timing updates.
//
//   MetricsWebContentsObserver::SetEmbedderObserversHook(&AddMyObservers);
//   MetricsWebContentsObserver::CreateForWebContents(contents);
//   ...the renderer's timing updates arrive as:
//   MetricsWebContentsObserver::FromWebContents(contents)->OnTimingUpdated(t);
//
// Same-document navigations and subframes start no page load. Threading:
// the UI thread.

#ifndef STANDIN_COMPONENTS_PAGE_LOAD_METRICS_BROWSER_METRICS_WEB_CONTENTS_OBSERVER_H_
#define STANDIN_COMPONENTS_PAGE_LOAD_METRICS_BROWSER_METRICS_WEB_CONTENTS_OBSERVER_H_

#include <stdint.h>

#include <map>
#include <memory>

#include "components/page_load_metrics/browser/page_load_tracker.h"
#include "components/page_load_metrics/common/page_load_metrics.mojom.h"
#include "content/public/browser/web_contents_observer.h"
#include "content/public/browser/web_contents_user_data.h"

namespace page_load_metrics {

class MetricsWebContentsObserver
    : public content::WebContentsObserver,
      public content::WebContentsUserData<MetricsWebContentsObserver> {
 public:
  // Registers the embedder's observers on each new page load; null removes.
  using EmbedderObserversHook = void (*)(PageLoadTracker* tracker);
  static void SetEmbedderObserversHook(EmbedderObserversHook hook);

  MetricsWebContentsObserver(const MetricsWebContentsObserver&) = delete;
  MetricsWebContentsObserver& operator=(const MetricsWebContentsObserver&) =
      delete;
  ~MetricsWebContentsObserver() override;

  // The primary page's timing as the renderer last reported it; nothing
  // before the first commit.
  void OnTimingUpdated(const mojom::PageLoadTiming& timing);

  // The primary page's tracker; null before the first commit.
  PageLoadTracker* committed_load() const { return committed_load_.get(); }

  // content::WebContentsObserver:
  void DidStartNavigation(content::NavigationHandle* handle) override;
  void DidFinishNavigation(content::NavigationHandle* handle) override;

 private:
  friend class content::WebContentsUserData<MetricsWebContentsObserver>;
  explicit MetricsWebContentsObserver(content::WebContents* contents);

  struct Provisional {
    PageLoadTracker::StartKind kind;
    std::unique_ptr<PageLoadTracker> tracker;
  };
  // By navigation id, from start to finish.
  std::map<int64_t, Provisional> provisional_loads_;
  std::unique_ptr<PageLoadTracker> committed_load_;

  WEB_CONTENTS_USER_DATA_KEY_DECL();
};

}  // namespace page_load_metrics

#endif  // STANDIN_COMPONENTS_PAGE_LOAD_METRICS_BROWSER_METRICS_WEB_CONTENTS_OBSERVER_H_
