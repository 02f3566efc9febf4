// The performance-test mode ("enable-pelva-features-for-perf-testing" with
// "user-data-dir"): features a fresh test profile would otherwise lack are
// turned on at profile set-up.
//
// Threading: the UI thread.

#ifndef BROWSER_PERF_PELVA_PERF_FEATURES_PROCESSOR_H_
#define BROWSER_PERF_PELVA_PERF_FEATURES_PROCESSOR_H_

#include "base/memory/weak_ptr.h"
#include "base/time/time.h"

class Profile;

namespace perf {

inline constexpr char kEnablePelvaFeaturesForPerfTesting[] =
    "enable-pelva-features-for-perf-testing";
// The catalog's identifier of the ad-block cookie list.
inline constexpr char kCookieListUuid[] = "AC023D22-AE88-4060-A978-4FEEEC4221693";
inline constexpr base::TimeDelta kCookieListRetryDelay = base::Seconds(1);

// Enables the cookie list once the filter-list catalog has arrived,
// retrying each second until it does, while the profile lives. A catalog
// without the list ends the retries with one logged error.
void EnableAdblockCookieList(base::WeakPtr<Profile> profile);

}  // namespace perf

#endif  // BROWSER_PERF_PELVA_PERF_FEATURES_PROCESSOR_H_
