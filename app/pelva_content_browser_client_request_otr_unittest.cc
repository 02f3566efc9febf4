// Which navigations the client gives a request-OTR throttle, and when a
// profile has a request-OTR service at all.

#include <gtest/gtest.h>

#include <memory>

#include "app/pelva_content_browser_client.h"
#include "base/test/scoped_feature_list.h"
#include "base/test/task_environment.h"
#include "browser/request_otr/request_otr_service_factory.h"
#include "chrome/test/base/testing_profile.h"
#include "components/constants/pref_names.h"
#include "components/ephemeral_storage/ephemeral_storage_service_factory.h"
#include "components/pelva_palisar/core/common/features.h"
#include "components/prefs/pref_service.h"
#include "components/request_otr/browser/request_otr_component_installer.h"
#include "content/public/browser/navigation_throttle_registry.h"
#include "content/public/browser/web_contents.h"
#include "content/public/test/navigation_simulator.h"

namespace {

// Identifies the request-OTR throttle by counting. Tests compare two counts that differ in one
// condition, so other throttles the client adds cancel out and need not be known here.
class PelvaRequestOTRThrottleTest : public testing::Test {
 protected:
  // Touches both factories first, so they are registered before the profile exists. Callers set
  // their feature list before calling this, so that the profile's services are decided under those
  // features.
  std::unique_ptr<TestingProfile> MakeProfile() {
    EphemeralStorageServiceFactory::GetInstance();
    request_otr::RequestOTRServiceFactory::GetInstance();
    return std::make_unique<TestingProfile>();
  }

  // The throttles the client gives a navigation of a tab of `profile`.
  size_t ThrottleCount(TestingProfile* profile, bool main_frame = true) {
    // A new tab for each count keeps one navigation from affecting the next.
    auto contents =
        content::WebContents::Create(content::WebContents::CreateParams(profile));
    content::NavigationSimulator navigation(contents.get(),
                                            GURL("https://a.example/"));
    navigation.set_is_in_main_frame(main_frame);
    navigation.Start(&client_);
    const size_t count = navigation.registry().throttle_count();
    // Runs tasks the navigation posted while its tab still exists; both are locals and go when
    // this returns.
    task_environment_.RunUntilIdle();
    return count;
  }

  base::test::TaskEnvironment task_environment_;
  PelvaContentBrowserClient client_;
};

// If the default option gives n throttles, option 1 also gives n and option 2 gives n - 1.
TEST_F(PelvaRequestOTRThrottleTest, AddedUnlessNeverAsked) {
  base::test::ScopedFeatureList features;
  features.InitAndEnableFeature(request_otr::features::kPelvaRequestOTRTab);
  std::unique_ptr<TestingProfile> profile = MakeProfile();
  ASSERT_TRUE(
      request_otr::RequestOTRServiceFactory::GetForBrowserContext(profile.get()));
  const size_t asked = ThrottleCount(profile.get());
  profile->GetPrefs()->SetInteger(kRequestOTRActionOption, 1);
  EXPECT_EQ(ThrottleCount(profile.get()), asked);
  profile->GetPrefs()->SetInteger(kRequestOTRActionOption, 2);
  EXPECT_EQ(ThrottleCount(profile.get()), asked - 1) << "never: no throttle";
  profile->GetPrefs()->SetInteger(kRequestOTRActionOption, 0);
  // Back at option 0, where the throttle is added again. Both counts use the same option, so the
  // frame kind alone explains the difference of one.
  EXPECT_EQ(ThrottleCount(profile.get(), /*main_frame=*/false),
            ThrottleCount(profile.get()) - 1)
      << "main frames only";
}

// Takes a baseline with both features on, then turns off one at a time. Each profile is made under
// its own feature list, since a profile from an earlier block could keep a service decided under
// other features.
TEST_F(PelvaRequestOTRThrottleTest, NoServiceOrThrottleWithAFeatureOff) {
  size_t with_both = 0;
  {
    base::test::ScopedFeatureList features;
    features.InitAndEnableFeature(request_otr::features::kPelvaRequestOTRTab);
    std::unique_ptr<TestingProfile> profile = MakeProfile();
    with_both = ThrottleCount(profile.get());
  }
  {
    base::test::ScopedFeatureList features;
    // The request-OTR feature stays on here; losing first-party ephemeral storage is enough to
    // drop the throttle.
    features.InitWithFeatures({request_otr::features::kPelvaRequestOTRTab},
                              {net::features::kPelvaFirstPartyEphemeralStorage});
    std::unique_ptr<TestingProfile> profile = MakeProfile();
    EXPECT_EQ(ThrottleCount(profile.get()), with_both - 1);
  }
  base::test::ScopedFeatureList features;
  features.InitAndDisableFeature(request_otr::features::kPelvaRequestOTRTab);
  std::unique_ptr<TestingProfile> profile = MakeProfile();
  EXPECT_FALSE(
      request_otr::RequestOTRServiceFactory::GetForBrowserContext(profile.get()));
  EXPECT_EQ(ThrottleCount(profile.get()), with_both - 1);
}

}  // namespace
