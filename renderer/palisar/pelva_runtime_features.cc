/*
 * Walks a fixed table of engine features and sets those whose condition holds at the time of the
 * call. The conditions come from base::FeatureList, which must therefore be set up first.
 */
#include "renderer/palisar/pelva_runtime_features.h"

#include "third_party/blink/public/common/features.h"
#include "third_party/blink/public/platform/web_runtime_features.h"

namespace pelva_renderer::features {

BASE_FEATURE(kMiddleButtonClickAutoscroll,
             "MiddelButtonClickAutoscroll",
             base::FEATURE_DISABLED_BY_DEFAULT);

}  // namespace pelva_renderer::features

namespace {

enum class When {
  kAlways,
  // Unless the platform's file-system access is on: its two parts then keep
  // the platform's defaults.
  kFileSystemAccessOff,
  kMiddleButtonAutoscrollOn,
};

// `enable` is the value written when `when` holds; otherwise nothing is written and the engine
// keeps its value.
struct RuntimeFeatureChange {
  const char* name;
  bool enable;
  When when;
};

// In this order, after the platform's own defaults. Autoscroll is only ever
// switched on here, never off.
constexpr RuntimeFeatureChange kChanges[] = {
    {"Fledge", false, When::kAlways},
    {"FledgeBiddingAndAuctionServerAPI", false, When::kAlways},
    {"WebGPUExperimentalFeatures", false, When::kAlways},
    {"WebNFC", false, When::kAlways},
    {"AdTagging", false, When::kAlways},
    {"DigitalGoods", false, When::kAlways},
    {"FileSystemAccessLocal", false, When::kFileSystemAccessOff},
    {"FileSystemAccessAPIExperimental", false, When::kFileSystemAccessOff},
    {"FledgeMultiBid", false, When::kAlways},
    {"MiddleClickAutoscroll", true, When::kMiddleButtonAutoscrollOn},
};

bool Applies(When when) {
  // Has no default label, so a compiler can warn about an enumerator without a case.
  switch (when) {
    case When::kAlways:
      return true;
    case When::kFileSystemAccessOff:
      // Inverted on purpose: with the platform feature on, the row is skipped, not written as
      // true, so the engine's own default decides.
      return !base::FeatureList::IsEnabled(
          blink::features::kFileSystemAccessAPI);
    case When::kMiddleButtonAutoscrollOn:
      return base::FeatureList::IsEnabled(
          pelva_renderer::features::kMiddleButtonClickAutoscroll);
  }
  return false;
}

}  // namespace

void SetPelvaRuntimeFeatureDefaults() {
  for (const RuntimeFeatureChange& change : kChanges) {
    if (Applies(change.when)) {
      blink::WebRuntimeFeatures::EnableFeatureFromString(change.name,
                                                         change.enable);
    }
  }
}
