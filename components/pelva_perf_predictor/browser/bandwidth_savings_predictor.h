// One tab's estimate of the bytes that blocking saved on its current page:
// the page's features (blocked requests and the named third parties they
// went to, timing milestones, loaded resources) gathered while the page is
// shown, then fed to the linear model of bandwidth_linreg.h.
//
//   BandwidthSavingsPredictor predictor(registry);
//   predictor.OnSubresourceBlocked("https://ads.example/a.js");
//   predictor.OnResourceLoadComplete(page_url, load_info);
//   double bytes = predictor.EstimateSavedBytes();
//   predictor.Reset();  // the next page
//
// Threading: the UI thread.

#ifndef COMPONENTS_PELVA_PERF_PREDICTOR_BROWSER_BANDWIDTH_SAVINGS_PREDICTOR_H_
#define COMPONENTS_PELVA_PERF_PREDICTOR_BROWSER_BANDWIDTH_SAVINGS_PREDICTOR_H_

#include <string>
#include <string_view>
#include <utility>

#include "base/containers/flat_map.h"
#include "components/page_load_metrics/common/page_load_metrics.mojom.h"
#include "third_party/blink/public/mojom/loader/resource_load_info.mojom.h"
#include "url/gurl.h"

namespace pelva_perf_predictor {

class NamedThirdPartyRegistry;

// Feature name to value, sorted bytewise; an absent feature reads as 0.
using FeatureMap = base::flat_map<std::string, double>;

// An estimate above this that is also more than six times what the page
// transferred is taken for a model error and dropped.
inline constexpr double kSanityBytes = 20971520.0;  // 20 MiB

// Whether an estimate survives that test against the bytes the page
// transferred.
constexpr bool IsPlausibleEstimate(double estimate, double transfer_total) {
  return !(estimate > kSanityBytes && estimate / 6 > transfer_total);
}

class BandwidthSavingsPredictor {
 public:
  // `registry` (null for an off-the-record context) outlives the predictor.
  explicit BandwidthSavingsPredictor(NamedThirdPartyRegistry* registry);
  BandwidthSavingsPredictor(const BandwidthSavingsPredictor&) = delete;
  BandwidthSavingsPredictor& operator=(const BandwidthSavingsPredictor&) =
      delete;
  ~BandwidthSavingsPredictor();

  // Counts a blocked request, and marks its named third party when the
  // registry knows the URL. An invalid URL only counts.
  void OnSubresourceBlocked(std::string_view url);
  // Sets each timing feature `timing` holds, in milliseconds.
  void OnPageLoadTimingUpdated(
      const page_load_metrics::mojom::PageLoadTiming& timing);
  // Adds a loaded resource of the page at `main_frame_url`; nothing when that
  // page is not http(s). A negative byte count adds 0. At most seven feature
  // updates; allocates only a feature's first entry.
  void OnResourceLoadComplete(const GURL& main_frame_url,
                              const blink::mojom::ResourceLoadInfo& info);
  // Forgets the page.
  void Reset();

  // The bytes blocking saved on the page, or 0 when the page does not
  // qualify or the model refuses it. Changes nothing. One bisection of the
  // input order per recorded feature, one pass over the weights.
  double EstimateSavedBytes() const;

  const FeatureMap& features() const { return features_; }
  const GURL& main_frame_url() const { return main_frame_url_; }

  // For tests of the estimate over features no page would record as such.
  void SetForTesting(const GURL& main_frame_url, FeatureMap features) {
    main_frame_url_ = main_frame_url;
    features_ = std::move(features);
  }

 private:
  void Add(std::string_view name, double value);
  void Set(std::string_view name, double value);

  GURL main_frame_url_;
  NamedThirdPartyRegistry* const registry_;
  FeatureMap features_;
};

}  // namespace pelva_perf_predictor

#endif  // COMPONENTS_PELVA_PERF_PREDICTOR_BROWSER_BANDWIDTH_SAVINGS_PREDICTOR_H_
