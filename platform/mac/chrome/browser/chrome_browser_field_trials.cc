#include "platform/mac/chrome/browser/chrome_browser_field_trials.h"

#include <memory>

#include "base/environment.h"
#include "platform/mac/base/mac/mac_util.h"
#include "platform/mac/gpu/config/gpu_finch_features.h"

void ChromeBrowserFieldTrials::RegisterFeatureOverrides(
    base::FeatureList* feature_list) {
  if (base::mac::MacOSVersion() >= 110000) {
    return;
  }
  // The cache's writes cost older Macs more than its hits save; the
  // variable keeps the platform's default for those who measure otherwise.
  if (base::Environment::Create()->HasVar(kGpuPersistentCacheVariable)) {
    return;
  }
  feature_list->RegisterOverride(features::kGpuPersistentCache.name,
                                 base::FeatureList::OVERRIDE_DISABLE_FEATURE);
}
