// The platform's HTTPS-upgrade interceptor with the system's gate installed,
// as in the browser.

#include "browser/ssl/pelva_https_upgrades_gate.h"

#include <gtest/gtest.h>

#include <memory>

#include "base/files/scoped_temp_dir.h"
#include "base/test/scoped_feature_list.h"
#include "base/test/task_environment.h"
#include "browser/pelva_browser_process_impl.h"
#include "chrome/browser/content_settings/host_content_settings_map_factory.h"
#include "chrome/browser/ssl/https_upgrades_interceptor.h"
#include "chrome/browser/startup_data.h"
#include "chrome/common/pref_names.h"
#include "chrome/test/base/testing_profile.h"
#include "components/https_upgrade_exceptions/browser/https_upgrade_exceptions_service.h"
#include "components/pelva_palisar/core/browser/pelva_palisar_utils.h"
#include "components/pelva_palisar/core/common/features.h"
#include "components/prefs/pref_service.h"
#include "url/gurl.h"

namespace {

using pelva_palisar::ControlType;

class PelvaHttpsUpgradesGateTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp_dir_.CreateUniqueTempDir());
    startup_data_ = std::make_unique<StartupData>(temp_dir_.GetPath());
    startup_data_->CreateLocalState();
    process_ = std::make_unique<PelvaBrowserProcessImpl>(startup_data_.get());
    // Strict mode upgrades without waiting for the exceptions list.
    pelva_palisar::SetHttpsUpgradeControlType(map(), ControlType::BLOCK,
                                              GURL());
  }

  HostContentSettingsMap* map() {
    return HostContentSettingsMapFactory::GetForProfile(&profile_);
  }

  // Whether the platform's interceptor takes a navigation to `url`.
  bool Taken(const char* url, content::BrowserContext* context) {
    network::ResourceRequest request;
    request.url = GURL(url);
    bool taken = false;
    bool answered = false;
    HttpsUpgradesInterceptor().MaybeCreateLoader(
        request, context,
        base::BindOnce(
            [](bool* taken, bool* answered,
               content::URLLoaderRequestInterceptor::RequestHandler handler) {
              *taken = !handler.is_null();
              *answered = true;
            },
            &taken, &answered));
    EXPECT_TRUE(answered) << url;
    return taken;
  }

  base::test::TaskEnvironment task_environment_;
  base::ScopedTempDir temp_dir_;
  std::unique_ptr<StartupData> startup_data_;
  std::unique_ptr<PelvaBrowserProcessImpl> process_;
  TestingProfile profile_;
};

TEST_F(PelvaHttpsUpgradesGateTest, PalisarDecidesWhileHttpsByDefaultIsOn) {
  pelva_palisar::SetPelvaPalisarEnabled(map(), false, GURL("http://down.test/"));
  pelva_palisar::SetHttpsUpgradeControlType(map(), ControlType::ALLOW,
                                            GURL("http://off.test/"));
  struct Case {
    const char* url;
    bool feature;
    bool taken;
  } const kCases[] = {
      {"http://up.test/", true, true},
      {"http://down.test/", true, false},
      {"http://off.test/", true, false},
      // Passing the gate leaves the platform's own decision.
      {"https://up.test/", true, false},
      // Feature off: the platform alone, whatever Palisar says; and the
      // platform then tests that same feature in place of its own.
      {"http://up.test/", false, false},
      {"http://down.test/", false, false},
      {"http://off.test/", false, false},
  };
  for (const Case& c : kCases) {
    base::test::ScopedFeatureList features;
    features.InitWithFeatureState(net::features::kPelvaHttpsByDefault,
                                  c.feature);
    EXPECT_EQ(c.taken, Taken(c.url, &profile_))
        << c.url << " feature " << c.feature;
  }
}

// The platform's tests after the gate: the policy key, HTTPS-First mode and
// "HttpsByDefault" in the place of the platform's feature.
TEST_F(PelvaHttpsUpgradesGateTest, PolicyAndHttpsFirstComeBeforeTheFeature) {
  struct Case {
    bool policy;
    bool https_first;
    bool feature;
    bool taken;
  } const kCases[] = {
      {true, false, true, true},    {false, false, true, false},
      {false, true, true, true},    {true, false, false, false},
      {true, true, false, true},    {false, true, false, true},
  };
  for (const Case& c : kCases) {
    base::test::ScopedFeatureList features;
    features.InitWithFeatureState(net::features::kPelvaHttpsByDefault,
                                  c.feature);
    profile_.GetPrefs()->SetBoolean(prefs::kHttpsUpgradesEnabled, c.policy);
    profile_.GetPrefs()->SetBoolean(prefs::kHttpsOnlyModeEnabled,
                                    c.https_first);
    EXPECT_EQ(c.taken, Taken("http://up.test/", &profile_))
        << "policy " << c.policy << " https-first " << c.https_first
        << " feature " << c.feature;
  }
}

// Standard mode asks the exceptions list, which knows nothing before its
// first version; strict mode does not ask it.
TEST_F(PelvaHttpsUpgradesGateTest, ExceptedHostsStayOnHttpInStandardModeOnly) {
  base::test::ScopedFeatureList features;
  features.InitAndEnableFeature(net::features::kPelvaHttpsByDefault);
  pelva_palisar::SetHttpsUpgradeControlType(map(), ControlType::BLOCK_THIRD_PARTY,
                                            GURL());
  EXPECT_FALSE(Taken("http://fine.test/", &profile_));
  process_->https_upgrade_exceptions_service()->OnDATFileDataReady(
      " legacy.test \r\n");
  struct Case {
    const char* url;
    ControlType mode;
    bool taken;
  } const kCases[] = {
      {"http://legacy.test/", ControlType::BLOCK_THIRD_PARTY, false},
      {"http://www.legacy.test/", ControlType::BLOCK_THIRD_PARTY, true},
      {"http://fine.test/", ControlType::BLOCK_THIRD_PARTY, true},
      {"http://legacy.test/", ControlType::BLOCK, true},
  };
  for (const Case& c : kCases) {
    pelva_palisar::SetHttpsUpgradeControlType(map(), c.mode, GURL());
    EXPECT_EQ(c.taken, Taken(c.url, &profile_))
        << c.url << " mode " << static_cast<int>(c.mode);
  }
}

TEST_F(PelvaHttpsUpgradesGateTest, ContextWithoutMapIsNeverUpgraded) {
  TestingProfile::Builder builder;
  builder.SetProfileType(profile_metrics::BrowserProfileType::kSystem);
  std::unique_ptr<TestingProfile> system = builder.Build();
  ASSERT_EQ(nullptr, HostContentSettingsMapFactory::GetForProfile(system.get()));
  EXPECT_FALSE(Taken("http://up.test/", system.get()));
}

}  // namespace
