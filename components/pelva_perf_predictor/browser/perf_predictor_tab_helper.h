// Every tab's bandwidth-savings recorder: owns the tab's predictor, feeds it
// the tab's blocked requests, resource loads and page timing, and when the
// page is left (the next main-frame navigation starts, or the tab goes)
// adds the page's estimate to the profile's
// "pelva.stats.bandwidth_saved_bytes".
//
//   PerfPredictorTabHelper::CreateForWebContents(contents);
//   PerfPredictorTabHelper::FromWebContents(contents)
//       ->OnBlockedSubresource("https://ads.example/a.js");
//
// Threading: the UI thread.

#ifndef COMPONENTS_PELVA_PERF_PREDICTOR_BROWSER_PERF_PREDICTOR_TAB_HELPER_H_
#define COMPONENTS_PELVA_PERF_PREDICTOR_BROWSER_PERF_PREDICTOR_TAB_HELPER_H_

#include <stdint.h>

#include <string>

#include "components/page_load_metrics/common/page_load_metrics.mojom.h"
#include "components/pelva_perf_predictor/browser/bandwidth_savings_predictor.h"
#include "content/public/browser/web_contents_observer.h"
#include "content/public/browser/web_contents_user_data.h"

class PrefService;

namespace pelva_perf_predictor {

class PerfPredictorTabHelper
    : public content::WebContentsObserver,
      public content::WebContentsUserData<PerfPredictorTabHelper> {
 public:
  PerfPredictorTabHelper(const PerfPredictorTabHelper&) = delete;
  PerfPredictorTabHelper& operator=(const PerfPredictorTabHelper&) = delete;
  // Records the page's savings when the tab goes without having told its
  // observers first.
  ~PerfPredictorTabHelper() override;

  // A request of the tab that Palisar blocked, whatever blocked it.
  void OnBlockedSubresource(const std::string& subresource);
  void OnPageLoadTimingUpdated(
      const page_load_metrics::mojom::PageLoadTiming& timing);
  // Estimates the page's savings, resets the predictor and adds the whole
  // bytes (saturating) to the total. Nothing once the tab is gone.
  void RecordSavings();

  const BandwidthSavingsPredictor& predictor() const { return predictor_; }

  // content::WebContentsObserver:
  void DidStartNavigation(content::NavigationHandle* handle) override;
  void DidFinishNavigation(content::NavigationHandle* handle) override;
  void ResourceLoadComplete(
      content::RenderFrameHost* render_frame_host,
      const content::GlobalRequestID& request_id,
      const blink::mojom::ResourceLoadInfo& resource_load_info) override;
  void WebContentsDestroyed() override;

 private:
  friend class content::WebContentsUserData<PerfPredictorTabHelper>;
  explicit PerfPredictorTabHelper(content::WebContents* contents);

  // The last committed main-frame navigation's; -1 before the first.
  int64_t navigation_id_ = -1;
  BandwidthSavingsPredictor predictor_;

  WEB_CONTENTS_USER_DATA_KEY_DECL();
};

// The estimate as whole bytes: the fraction dropped, 0 for a negative or
// non-finite estimate, the largest count for one beyond it.
uint64_t EstimateToBytes(double estimate);

// Adds `bytes` to "pelva.stats.bandwidth_saved_bytes" in `prefs`, stopping at
// the largest count. A stored value that is not a decimal text counts as 0.
void AddBandwidthSavings(PrefService* prefs, uint64_t bytes);

}  // namespace pelva_perf_predictor

#endif  // COMPONENTS_PELVA_PERF_PREDICTOR_BROWSER_PERF_PREDICTOR_TAB_HELPER_H_
