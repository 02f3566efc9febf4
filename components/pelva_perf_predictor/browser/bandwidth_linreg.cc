/*
 * Scales the page features, gives up with 0 if one lies beyond the outlier threshold, and
 * otherwise raises 10 to the weighted sum of all inputs.
 */
#include "components/pelva_perf_predictor/browser/bandwidth_linreg.h"

#include <cmath>

#include "base/logging.h"

namespace pelva_perf_predictor {

double LinregPredict(const std::array<double, kNumFeatures>& features) {
  std::array<double, kNumPageFeatures> standardised;
  for (size_t i = 0; i < kNumPageFeatures; ++i) {
    standardised[i] = (features[i] - kFeatureScaling[i].mean) /
                      kFeatureScaling[i].standard_deviation;
  }
  for (size_t i = 0; i < kNumPageFeatures; ++i) {
    if (std::abs(standardised[i]) > kOutlierThreshold) {
      VLOG(2) << "Outlier feature " << kFeatureOrder[i].view() << " with value "
              << standardised[i];
      VLOG(2) << "Feature set has outliers, return 0";
      return 0;
    }
  }
  double y = kModelIntercept;
  for (size_t i = 0; i < kNumFeatures; ++i) {
    const double value = i < kNumPageFeatures ? standardised[i] : features[i];
    y += kModelWeights[i] * value;
  }
  // The sum is a base-10 logarithm: 3 means 1,000 bytes, and 0 means 1 byte, not none.
  return std::pow(10.0, y);
}

}  // namespace pelva_perf_predictor
