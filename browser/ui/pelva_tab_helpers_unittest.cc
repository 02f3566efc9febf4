/*
 * Checks which helpers a new tab receives, in what order, and that repeating the set-up changes
 * nothing. One test looks at the Palisar controller alone; the parameterized one covers every
 * helper under different features and profiles. For the latter, a callback records each user-data
 * object as it is made, and kTabHelpers turns the recorded keys back into names. The expected list
 * is built from that same table, so its order is part of what is tested.
 */
#include "browser/ui/pelva_tab_helpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "base/test/scoped_feature_list.h"
#include "browser/geolocation/pelva_geolocation_permission_tab_helper.h"
#include "browser/onboarding/onboarding_tab_helper.h"
#include "browser/pelva_palisar/pelva_palisar_web_contents_observer.h"
#include "browser/ui/pelva_palisar/palisar_tab_data_controller.h"
#include "browser/ui/test/browser_process_window_test_base.h"
#include "browser/ui/test/browser_window_test_base.h"
#include "browser/widevine/pelva_drm_tab_helper.h"
#include "chrome/browser/ui/tab_helpers.h"
#include "components/ephemeral_storage/ephemeral_storage_tab_helper.h"
#include "components/favicon/content/content_favicon_driver.h"
#include "components/pelva_palisar/core/common/features.h"
#include "components/pelva_perf_predictor/browser/perf_predictor_tab_helper.h"
#include "components/request_otr/browser/request_otr_component_installer.h"
#include "components/request_otr/browser/request_otr_tab_helper.h"
#include "content/public/browser/web_contents_user_data.h"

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
  // The controller already knows the address of the tab it was attached to, without any further
  // step by the test.
  EXPECT_EQ(GURL("https://p.example/"), data->GetCurrentSiteURL());

  // The set-up may run again for a tab that has its objects: they stay.
  TabHelpers::AttachTabHelpers(tab);
  EXPECT_EQ(data, PalisarTabDataController::FromWebContents(tab));
}

// Lets helpers of unrelated classes sit in one table. `key` is matched with what the creation
// callback reports, and `find` gives the tab's instance, or null if it has none.
struct TabHelper {
  const char* name;
  const void* key;
  const void* (*find)(content::WebContents*);
};

// Drops the type, so the result serves only for null checks and for comparing identity.
template <typename T>
const void* Find(content::WebContents* contents) {
  return T::FromWebContents(contents);
}

// Takes key and finder from the same T, so the two cannot get out of step in a table row.
template <typename T>
TabHelper Helper(const char* name) {
  return {name, T::UserDataKey(), &Find<T>};
}

// Every helper of the system, in the order a new tab gets them.
const TabHelper kTabHelpers[] = {
    Helper<pelva_palisar::PelvaPalisarWebContentsObserver>(
        "PelvaPalisarWebContentsObserver"),
    Helper<PalisarTabDataController>("PalisarTabDataController"),
    Helper<PelvaGeolocationPermissionTabHelper>(
        "PelvaGeolocationPermissionTabHelper"),
    Helper<PelvaDrmTabHelper>("PelvaDrmTabHelper"),
    Helper<pelva_perf_predictor::PerfPredictorTabHelper>(
        "PerfPredictorTabHelper"),
    Helper<OnboardingTabHelper>("OnboardingTabHelper"),
    Helper<EphemeralStorageTabHelper>("EphemeralStorageTabHelper"),
    Helper<request_otr::RequestOTRTabHelper>("RequestOTRTabHelper"),
};

// The two flags set the features and off_the_record picks the profile. `missing` holds names that
// must be spelled as in kTabHelpers, because they are compared as strings.
struct HelperCase {
  const char* name;
  bool ephemeral_storage;
  bool request_otr;
  bool off_the_record;
  // The helpers left out of kTabHelpers' order.
  std::vector<std::string> missing;
};

// The last row keeps both features on, so the private profile alone accounts for the absent
// RequestOTRTabHelper.
const HelperCase kHelperCases[] = {
    {"AllFeatures", true, true, false, {}},
    {"EphemeralStorageOff", false, true, false, {"EphemeralStorageTabHelper"}},
    {"RequestOTROff", true, false, false, {"RequestOTRTabHelper"}},
    {"OffTheRecord", true, true, true, {"RequestOTRTabHelper"}},
};

// Which of the system's helpers each new object is, in order of making.
std::vector<std::pair<content::WebContents*, const void*>>* g_made = nullptr;

// Needs g_made to be set, so it is installed only between SetUp and TearDown.
void RecordMade(content::WebContents* contents, const void* key) {
  g_made->emplace_back(contents, key);
}

// A fresh user-data directory: a first run, so the onboarding helper comes
// at once.
class PelvaTabHelpersOrderTest
    : public BrowserProcessWindowTestBase,
      public testing::WithParamInterface<HelperCase> {
 protected:
  // Features are fixed in the constructor, before the base SetUp runs. Each one goes into either
  // list explicitly, so the cases do not depend on its default state.
  PelvaTabHelpersOrderTest() {
    std::vector<base::test::FeatureRef> on;
    std::vector<base::test::FeatureRef> off;
    (GetParam().ephemeral_storage ? on : off)
        .push_back(net::features::kPelvaEphemeralStorage);
    (GetParam().request_otr ? on : off)
        .push_back(request_otr::features::kPelvaRequestOTRTab);
    features_.InitWithFeatures(on, off);
  }
  void SetUp() override {
    BrowserProcessWindowTestBase::SetUp();
    // Recording starts after the base set-up, and the pointer is set before the callback that uses
    // it.
    g_made = &made_;
    content::SetUserDataCreatedCallbackForTesting(&RecordMade);
  }
  void TearDown() override {
    // Undone in reverse: the callback goes first, then its target, and only then does the base
    // tear down, so nothing made during shutdown is recorded.
    content::SetUserDataCreatedCallbackForTesting(nullptr);
    g_made = nullptr;
    BrowserProcessWindowTestBase::TearDown();
  }

  // The names of the system's helpers made for `contents`, in order.
  std::vector<std::string> MadeFor(content::WebContents* contents) const {
    std::vector<std::string> names;
    // Walks the records in order of making, so the names come out in that order. Objects of other
    // tabs and keys outside kTabHelpers are skipped, while a helper made twice would appear twice
    // and fail the comparison.
    for (const auto& [made_for, key] : made_) {
      for (const TabHelper& helper : kTabHelpers) {
        if (made_for == contents && helper.key == key) {
          names.push_back(helper.name);
        }
      }
    }
    return names;
  }

  base::test::ScopedFeatureList features_;
  std::vector<std::pair<content::WebContents*, const void*>> made_;
};

TEST_P(PelvaTabHelpersOrderTest, ANewTabGetsItsHelpersInOrderOnce) {
  const HelperCase& test = GetParam();
  Profile* profile = test.off_the_record
                         ? profile_->GetPrimaryOTRProfile(true)
                         : profile_.get();
  content::WebContents* tab =
      AddTab(AddWindow(Browser::TYPE_NORMAL, profile), "https://p.example/");

  // Built in table order: the "OffTheRecord" case expects seven of the eight names, all but the
  // last.
  std::vector<std::string> expected;
  const void* attached[std::size(kTabHelpers)];
  for (size_t i = 0; i < std::size(kTabHelpers); ++i) {
    const TabHelper& helper = kTabHelpers[i];
    const bool wanted = std::find(test.missing.begin(), test.missing.end(),
                                  helper.name) == test.missing.end();
    if (wanted) {
      expected.push_back(helper.name);
    }
    // Kept for the end of the test, where the same pointers must be found again.
    attached[i] = helper.find(tab);
    EXPECT_EQ(wanted, attached[i] != nullptr) << helper.name;
  }
  EXPECT_EQ(expected, MadeFor(tab));

  // Running the set-up again neither replaces nor adds a helper.
  TabHelpers::AttachTabHelpers(tab);
  // Called directly as well, so the repeat is tested with and without the platform's own set-up
  // around it.
  pelva::CreateTabHelpers(tab);
  // Lets posted work finish first, so that a helper made late would still show up in the records.
  task_environment_.RunUntilIdle();
  EXPECT_EQ(expected, MadeFor(tab));
  for (size_t i = 0; i < std::size(kTabHelpers); ++i) {
    // Holds for absent helpers too: what was null must still be null.
    EXPECT_EQ(attached[i], kTabHelpers[i].find(tab)) << kTabHelpers[i].name;
  }
}

// Failure messages name the case.
void PrintTo(const HelperCase& test, std::ostream* os) {
  *os << test.name;
}

INSTANTIATE_TEST_SUITE_P(,
                         PelvaTabHelpersOrderTest,
                         testing::ValuesIn(kHelperCases),
                         [](const testing::TestParamInfo<HelperCase>& info) {
                           // Becomes the last part of the test's name, so case names must be
                           // unique and use only letters, digits and underscores.
                           return info.param.name;
                         });

}  // namespace
