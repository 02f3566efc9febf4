// The metrics of one interstitial: the request URL it is shown for and the
// prefix its histograms carry ("domain_block", "request_otr", ...).
//
//   security_interstitials::MetricsHelper::ReportDetails details;
//   details.metric_prefix = "domain_block";
//   auto helper = std::make_unique<MetricsHelper>(url, details);
//
// Threading: the UI thread. Nothing is recorded here.

#ifndef STANDIN_COMPONENTS_SECURITY_INTERSTITIALS_CORE_METRICS_HELPER_H_
#define STANDIN_COMPONENTS_SECURITY_INTERSTITIALS_CORE_METRICS_HELPER_H_

#include <string>
#include <utility>

#include "url/gurl.h"

namespace security_interstitials {

class MetricsHelper {
 public:
  struct ReportDetails {
    std::string metric_prefix;
  };

  MetricsHelper(GURL request_url, ReportDetails details)
      : request_url_(std::move(request_url)), details_(std::move(details)) {}
  MetricsHelper(const MetricsHelper&) = delete;
  MetricsHelper& operator=(const MetricsHelper&) = delete;
  virtual ~MetricsHelper() = default;

  const GURL& request_url() const { return request_url_; }
  const std::string& metric_prefix() const { return details_.metric_prefix; }

 private:
  const GURL request_url_;
  const ReportDetails details_;
};

}  // namespace security_interstitials

#endif  // STANDIN_COMPONENTS_SECURITY_INTERSTITIALS_CORE_METRICS_HELPER_H_
