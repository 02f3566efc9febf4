// The browser's feature-override step at field-trial set-up, as far as the
// system changes it: below macOS 11 the persistent GPU cache is off unless
// TESSAL_GPU_PERSISTENT_CACHE is present (any value, also empty, under its
// name or its all-lower-case name), and an explicit enable or disable of
// "GpuPersistentCache" still decides.
//
//   ChromeBrowserFieldTrials trials;
//   trials.RegisterFeatureOverrides(feature_list.get());
//
// Threading: the browser's main thread, during start-up.

#ifndef PLATFORM_MAC_CHROME_BROWSER_CHROME_BROWSER_FIELD_TRIALS_H_
#define PLATFORM_MAC_CHROME_BROWSER_CHROME_BROWSER_FIELD_TRIALS_H_

#include "base/feature_list.h"

inline constexpr char kGpuPersistentCacheVariable[] =
    "TESSAL_GPU_PERSISTENT_CACHE";

class ChromeBrowserFieldTrials {
 public:
  // REQUIRES: the command-line overrides and the field trials have
  // registered theirs.
  void RegisterFeatureOverrides(base::FeatureList* feature_list);
};

#endif  // PLATFORM_MAC_CHROME_BROWSER_CHROME_BROWSER_FIELD_TRIALS_H_
