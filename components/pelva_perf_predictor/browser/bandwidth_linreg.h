// The regression of the bandwidth-savings model: 213 inputs, the first 23
// standardised, one weight each plus an intercept, on a log10 scale.
//
//   std::array<double, kNumFeatures> input{};
//   input[0] = 1;                           // one blocked request
//   double bytes = LinregPredict(input);    // about 84,881
//
// Threading: stateless; any thread.

#ifndef COMPONENTS_PELVA_PERF_PREDICTOR_BROWSER_BANDWIDTH_LINREG_H_
#define COMPONENTS_PELVA_PERF_PREDICTOR_BROWSER_BANDWIDTH_LINREG_H_

#include <array>

#include "components/pelva_perf_predictor/browser/savings_model_tables.h"

namespace pelva_perf_predictor {

// A standardised page feature further than this from 0 makes the page an
// outlier, which the model does not predict.
inline constexpr double kOutlierThreshold = 6.0;

// The predicted saved bytes for `features` (laid out as kFeatureOrder), or 0
// when a standardised page feature is an outlier; only the first outlier is
// logged (verbose level 2). Allocates nothing; O(213).
double LinregPredict(const std::array<double, kNumFeatures>& features);

}  // namespace pelva_perf_predictor

#endif  // COMPONENTS_PELVA_PERF_PREDICTOR_BROWSER_BANDWIDTH_LINREG_H_
