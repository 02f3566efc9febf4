/*
 * Collects what happens on a tab's page in a predictor and turns it into bytes added to a total in
 * the profile's preferences. Blocked requests, loads and timing go straight to the predictor. The
 * start of another main-frame navigation, or the end of the tab, takes the estimate and resets the
 * predictor; a commit resets it again and remembers the navigation's id. Estimates become whole
 * bytes before they are added, and both steps stay within the range of the counter.
 */
#include "components/pelva_perf_predictor/browser/perf_predictor_tab_helper.h"

#include <cmath>
#include <limits>

#include "base/logging.h"
#include "chrome/browser/profiles/profile.h"
#include "components/constants/pref_names.h"
#include "components/pelva_perf_predictor/browser/named_third_party_registry_factory.h"
#include "components/prefs/pref_service.h"
#include "content/public/browser/navigation_handle.h"
#include "content/public/browser/web_contents.h"

namespace pelva_perf_predictor {

uint64_t EstimateToBytes(double estimate) {
  // 2^64, the first double past the largest count.
  constexpr double kBeyondMax = 18446744073709551616.0;
  // Infinity gives 0 here, not the largest count. The range checks come before the cast because
  // converting a double that does not fit the integer type is undefined.
  if (!std::isfinite(estimate) || !(estimate > 0)) {
    return 0;
  }
  if (estimate >= kBeyondMax) {
    return std::numeric_limits<uint64_t>::max();
  }
  return static_cast<uint64_t>(estimate);
}

void AddBandwidthSavings(PrefService* prefs, uint64_t bytes) {
  const uint64_t total = prefs->GetUint64(kBandwidthSavedBytes);
  // Compares against the room left, as total + bytes could wrap round. With a total of
  // 18446744073709551610 and 100 bytes only 5 are left, so the sum becomes 18446744073709551615.
  const uint64_t sum = total > std::numeric_limits<uint64_t>::max() - bytes
                           ? std::numeric_limits<uint64_t>::max()
                           : total + bytes;
  prefs->SetUint64(kBandwidthSavedBytes, sum);
}

PerfPredictorTabHelper::PerfPredictorTabHelper(content::WebContents* contents)
    : content::WebContentsObserver(contents),
      content::WebContentsUserData<PerfPredictorTabHelper>(*contents),
      predictor_(NamedThirdPartyRegistryFactory::GetForBrowserContext(
          contents->GetBrowserContext())) {}

PerfPredictorTabHelper::~PerfPredictorTabHelper() {
  // The tab drops its user data before it tells its observers; the page's
  // savings are recorded here then, once.
  if (web_contents()) {
    WebContentsDestroyed();
  }
}

void PerfPredictorTabHelper::OnBlockedSubresource(
    const std::string& subresource) {
  predictor_.OnSubresourceBlocked(subresource);
}

void PerfPredictorTabHelper::OnPageLoadTimingUpdated(
    const page_load_metrics::mojom::PageLoadTiming& timing) {
  predictor_.OnPageLoadTimingUpdated(timing);
}

void PerfPredictorTabHelper::RecordSavings() {
  if (!web_contents()) {
    return;
  }
  const uint64_t saving = EstimateToBytes(predictor_.EstimateSavedBytes());
  // Comes after the estimate, which needs the features, and before the early return, so a page
  // worth 0 bytes is cleared too.
  predictor_.Reset();
  VLOG(3) << "Saving computed bw saving = " << saving;
  if (saving == 0) {
    return;
  }
  if (PrefService* prefs =
          Profile::FromBrowserContext(web_contents()->GetBrowserContext())
              ->GetPrefs()) {
    AddBandwidthSavings(prefs, saving);
  }
}

void PerfPredictorTabHelper::DidStartNavigation(
    content::NavigationHandle* handle) {
  if (!handle || !handle->IsInMainFrame() || handle->IsDownload()) {
    return;
  }
  // The id is -1 until a page has committed, so a tab's first navigation records nothing. A
  // navigation that later fails to commit has still recorded the page by now, and leaves the id as
  // it was.
  if (navigation_id_ > 0 && navigation_id_ != handle->GetNavigationId()) {
    RecordSavings();
  }
}

void PerfPredictorTabHelper::DidFinishNavigation(
    content::NavigationHandle* handle) {
  if (!handle->IsInMainFrame() || !handle->HasCommitted() ||
      handle->IsDownload()) {
    return;
  }
  // Drops whatever was counted between the navigation's start and its commit, so the new page
  // begins empty.
  predictor_.Reset();
  navigation_id_ = handle->GetNavigationId();
}

void PerfPredictorTabHelper::ResourceLoadComplete(
    content::RenderFrameHost* render_frame_host,
    const content::GlobalRequestID& request_id,
    const blink::mojom::ResourceLoadInfo& resource_load_info) {
  if (!render_frame_host) {
    return;
  }
  predictor_.OnResourceLoadComplete(web_contents()->GetVisibleURL(),
                                    resource_load_info);
}

void PerfPredictorTabHelper::WebContentsDestroyed() {
  RecordSavings();
  VLOG(3) << "Web contents destroyed, savings recorded";
  // Has to come last: RecordSavings() does nothing once web_contents() is null.
  Observe(nullptr);
}

WEB_CONTENTS_USER_DATA_KEY_IMPL(PerfPredictorTabHelper);

}  // namespace pelva_perf_predictor
