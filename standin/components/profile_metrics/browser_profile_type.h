// The kind of a browser profile, as the profile-type mark each browser
// context carries.

#ifndef STANDIN_COMPONENTS_PROFILE_METRICS_BROWSER_PROFILE_TYPE_H_
#define STANDIN_COMPONENTS_PROFILE_METRICS_BROWSER_PROFILE_TYPE_H_

namespace profile_metrics {

enum class BrowserProfileType {
  kRegular = 0,
  kIncognito = 1,
  kGuest = 2,
  kSystem = 3,
  kOtherOffTheRecordProfile = 4,
  // The enterprise mode that stands in for incognito.
  kIsolated = 6,
};

}  // namespace profile_metrics

#endif  // STANDIN_COMPONENTS_PROFILE_METRICS_BROWSER_PROFILE_TYPE_H_
