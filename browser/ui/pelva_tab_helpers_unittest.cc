#include "browser/ui/pelva_tab_helpers.h"

#include <gtest/gtest.h>

#include "base/test/scoped_feature_list.h"
#include "browser/geolocation/pelva_geolocation_permission_tab_helper.h"
#include "browser/pelva_palisar/pelva_palisar_web_contents_observer.h"
#include "browser/ui/pelva_palisar/palisar_tab_data_controller.h"
#include "browser/ui/test/browser_window_test_base.h"
#include "browser/widevine/pelva_drm_tab_helper.h"
#include "chrome/browser/ui/tab_helpers.h"
#include "components/ephemeral_storage/ephemeral_storage_tab_helper.h"
#include "components/favicon/content/content_favicon_driver.h"
#include "components/pelva_palisar/core/common/features.h"
#include "components/pelva_perf_predictor/browser/perf_predictor_tab_helper.h"

namespace {

using ephemeral_storage::EphemeralStorageTabHelper;
using pelva_palisar::PalisarTabDataController;

using PelvaTabHelpersTest = BrowserWindowTestBase;

TEST_F(PelvaTabHelpersTest, ANewTabGetsItsPalisarStateOnce) {
  content::WebContents* tab = AddTab(AddWindow(), "https://p.example/");
  ASSERT_TRUE(favicon::ContentFaviconDriver::FromWebContents(tab));
  PalisarTabDataController* data =
      PalisarTabDataController::FromWebContents(tab);
  ASSERT_TRUE(data);
  EXPECT_EQ(GURL("https://p.example/"), data->GetCurrentSiteURL());

  // The set-up may run again for a tab that has its objects: they stay.
  TabHelpers::AttachTabHelpers(tab);
  EXPECT_EQ(data, PalisarTabDataController::FromWebContents(tab));
}

struct TabHelper {
  const char* name;
  const void* (*find)(content::WebContents*);
  // Attached only while the "EphemeralStorage" feature is on.
  bool needs_ephemeral_storage;
};

template <typename T>
const void* Find(content::WebContents* contents) {
  return T::FromWebContents(contents);
}

constexpr TabHelper kTabHelpers[] = {
    {"PelvaPalisarWebContentsObserver",
     &Find<pelva_palisar::PelvaPalisarWebContentsObserver>, false},
    {"PalisarTabDataController", &Find<PalisarTabDataController>, false},
    {"PerfPredictorTabHelper",
     &Find<pelva_perf_predictor::PerfPredictorTabHelper>, false},
    {"PelvaGeolocationPermissionTabHelper",
     &Find<PelvaGeolocationPermissionTabHelper>, false},
    {"EphemeralStorageTabHelper", &Find<EphemeralStorageTabHelper>, true},
    {"PelvaDrmTabHelper", &Find<PelvaDrmTabHelper>, false},
};

// The parameter: whether the "EphemeralStorage" feature is on.
class PelvaTabHelpersFeatureTest : public BrowserWindowTestBase,
                                   public testing::WithParamInterface<bool> {
 protected:
  PelvaTabHelpersFeatureTest() {
    features_.InitWithFeatureState(net::features::kPelvaEphemeralStorage,
                                   GetParam());
  }

  base::test::ScopedFeatureList features_;
};

TEST_P(PelvaTabHelpersFeatureTest, ATabGetsEachHelperOnce) {
  content::WebContents* tab = AddTab(AddWindow(), "https://p.example/");
  const void* attached[std::size(kTabHelpers)];
  for (size_t i = 0; i < std::size(kTabHelpers); ++i) {
    const TabHelper& helper = kTabHelpers[i];
    attached[i] = helper.find(tab);
    EXPECT_EQ(!helper.needs_ephemeral_storage || GetParam(),
              attached[i] != nullptr)
        << helper.name;
  }

  // Running the set-up again neither replaces nor adds a helper.
  TabHelpers::AttachTabHelpers(tab);
  pelva::CreateTabHelpers(tab);
  for (size_t i = 0; i < std::size(kTabHelpers); ++i) {
    EXPECT_EQ(attached[i], kTabHelpers[i].find(tab)) << kTabHelpers[i].name;
  }
}

INSTANTIATE_TEST_SUITE_P(,
                         PelvaTabHelpersFeatureTest,
                         testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "EphemeralStorageOn"
                                             : "EphemeralStorageOff";
                         });

}  // namespace
