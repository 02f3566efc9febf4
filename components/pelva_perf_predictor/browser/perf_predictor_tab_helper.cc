#include "components/pelva_perf_predictor/browser/perf_predictor_tab_helper.h"

namespace pelva_perf_predictor {

PerfPredictorTabHelper::PerfPredictorTabHelper(content::WebContents* contents)
    : content::WebContentsUserData<PerfPredictorTabHelper>(*contents) {}

PerfPredictorTabHelper::~PerfPredictorTabHelper() = default;

void PerfPredictorTabHelper::OnBlockedSubresource(
    const std::string& subresource) {
  ++adblock_requests_;
}

WEB_CONTENTS_USER_DATA_KEY_IMPL(PerfPredictorTabHelper);

}  // namespace pelva_perf_predictor
