#include "browser/ui/pelva_tab_helpers.h"

#include "base/feature_list.h"
#include "browser/geolocation/pelva_geolocation_permission_tab_helper.h"
#include "browser/onboarding/onboarding_tab_helper.h"
#include "browser/pelva_palisar/pelva_palisar_web_contents_observer.h"
#include "browser/ui/pelva_palisar/palisar_tab_data_controller.h"
#include "browser/widevine/pelva_drm_tab_helper.h"
#include "components/ephemeral_storage/ephemeral_storage_tab_helper.h"
#include "components/pelva_palisar/core/common/features.h"
#include "components/pelva_perf_predictor/browser/perf_predictor_tab_helper.h"
#include "components/request_otr/browser/request_otr_tab_helper.h"
#include "content/public/browser/browser_context.h"
#include "content/public/browser/web_contents.h"

namespace pelva {

void CreateTabHelpers(content::WebContents* contents) {
  // Each CreateForWebContents() leaves a helper the tab has alone. The
  // Palisar host observer reports to the tab data, so it comes first.
  pelva_palisar::PelvaPalisarWebContentsObserver::CreateForWebContents(
      contents);
  pelva_palisar::PalisarTabDataController::CreateForWebContents(contents);
  PelvaGeolocationPermissionTabHelper::CreateForWebContents(contents);
  PelvaDrmTabHelper::CreateForWebContents(contents);
  pelva_perf_predictor::PerfPredictorTabHelper::CreateForWebContents(contents);
  // Its check may read the disk: not again for a tab that has the helper.
  if (!OnboardingTabHelper::FromWebContents(contents)) {
    OnboardingTabHelper::MaybeCreateForWebContents(contents);
  }
  // Without the feature no tab holds a lifetime, so nothing is ever kept
  // apart per site.
  if (base::FeatureList::IsEnabled(net::features::kPelvaEphemeralStorage)) {
    ephemeral_storage::EphemeralStorageTabHelper::CreateForWebContents(
        contents);
  }
  // A tab of a private window is off the record already: nothing to offer.
  if (!contents->GetBrowserContext()->IsOffTheRecord()) {
    request_otr::RequestOTRTabHelper::MaybeCreateForWebContents(contents);
  }
}

}  // namespace pelva
