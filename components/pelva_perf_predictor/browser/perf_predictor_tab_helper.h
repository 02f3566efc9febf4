// The tab's end of the bandwidth-savings predictor, as far as the Palisar
// host observer feeds it: every resource Palisar blocked in the tab counts
// towards the predictor's feature "adblockRequests", a URL reported again
// too. Kept as user data of the tab.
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

#include "content/public/browser/web_contents_user_data.h"

namespace pelva_perf_predictor {

class PerfPredictorTabHelper
    : public content::WebContentsUserData<PerfPredictorTabHelper> {
 public:
  PerfPredictorTabHelper(const PerfPredictorTabHelper&) = delete;
  PerfPredictorTabHelper& operator=(const PerfPredictorTabHelper&) = delete;
  ~PerfPredictorTabHelper() override;

  void OnBlockedSubresource(const std::string& subresource);

  // The predictor's feature "adblockRequests".
  uint64_t adblock_requests() const { return adblock_requests_; }

 private:
  friend class content::WebContentsUserData<PerfPredictorTabHelper>;
  explicit PerfPredictorTabHelper(content::WebContents* contents);

  uint64_t adblock_requests_ = 0;

  WEB_CONTENTS_USER_DATA_KEY_DECL();
};

}  // namespace pelva_perf_predictor

#endif  // COMPONENTS_PELVA_PERF_PREDICTOR_BROWSER_PERF_PREDICTOR_TAB_HELPER_H_
