/*
 * Tests two permission services: the prediction request that answers as a failed lookup, and the
 * Web Bluetooth gate. The first fixture stores the callback's arguments in answer_ and runs the
 * posted task by hand, so a test can look before and after it. The second builds a settings map on
 * test preferences and checks the gate's result as the feature, the guard setting and the kill
 * switch change.
 */
#include <memory>
#include <optional>

#include "base/metrics/field_trial_params.h"
#include "base/test/scoped_feature_list.h"
#include "base/test/task_environment.h"
#include "components/content_settings/core/browser/host_content_settings_map.h"
#include "components/permissions/features.h"
#include "components/permissions/pelva_prediction_service_request.h"
#include "components/permissions/pelva_web_bluetooth_gate.h"
#include "components/sync_preferences/testing_pref_service_syncable.h"
#include <gtest/gtest.h>
#include "url/gurl.h"
#include "url/origin.h"

namespace permissions {
namespace {

struct Answer {
  bool lookup_successful;
  bool response_from_cache;
  bool has_response;
};

class PredictionServiceRequestTest : public testing::Test {
 public:
  // The callback writes through a raw pointer to answer_, so the request must not outlive the
  // fixture. A null loader factory will do because Create() does not use it.
  std::unique_ptr<PredictionServiceRequest> Start() {
    return PelvaPredictionServiceRequest::Create(
        nullptr, GeneratePredictionsRequest(),
        base::BindOnce(
            [](std::optional<Answer>* answer, bool successful, bool cached,
               const std::optional<GeneratePredictionsResponse>& response) {
              *answer = Answer{successful, cached, response.has_value()};
            },
            &answer_));
  }

  base::test::TaskEnvironment task_environment_;
  std::optional<Answer> answer_;
};

TEST_F(PredictionServiceRequestTest, AnswersFailedLookupAfterAPostedTask) {
  std::unique_ptr<PredictionServiceRequest> request = Start();
  // Still empty here: the callback must not run inside Create().
  EXPECT_FALSE(answer_);
  task_environment_.RunUntilIdle();
  ASSERT_TRUE(answer_);
  EXPECT_FALSE(answer_->lookup_successful);
  EXPECT_FALSE(answer_->response_from_cache);
  EXPECT_FALSE(answer_->has_response);
}

TEST_F(PredictionServiceRequestTest, NothingOnceTheRequestIsGone) {
  // Destroying the request invalidates its weak pointer, so the task already posted does nothing.
  Start().reset();
  task_environment_.RunUntilIdle();
  EXPECT_FALSE(answer_);
}

class WebBluetoothGateTest : public testing::Test {
 public:
  WebBluetoothGateTest() {
    // The map reads its preferences when built, so they have to be registered first.
    HostContentSettingsMap::RegisterProfilePrefs(prefs_.registry());
    map_ = std::make_unique<HostContentSettingsMap>(&prefs_, false, false,
                                                    false);
  }
  ~WebBluetoothGateTest() override {
    map_->ShutdownOnUIThread();
    // Field-trial parameters are process-wide and would otherwise carry the Bluetooth kill switch
    // into later tests.
    base::ClearFieldTrialParamsForTesting();
  }
  WebBluetoothAllowed Allowed() {
    return GetWebBluetoothAllowed(map_.get(), kPage, kPage);
  }

  const url::Origin kPage = url::Origin::Create(GURL("https://a.test/"));
  base::test::TaskEnvironment task_environment_;
  // Declared before map_, which is built on it, and so destroyed after it.
  sync_preferences::TestingPrefServiceSyncable prefs_;
  std::unique_ptr<HostContentSettingsMap> map_;
};

TEST_F(WebBluetoothGateTest, OffByDefaultWhateverTheSettings) {
  // Even an explicit allow loses, since the feature is checked before the map is read.
  map_->SetContentSettingDefaultScope(kPage.GetURL(), kPage.GetURL(),
                                      ContentSettingsType::BLUETOOTH_GUARD,
                                      CONTENT_SETTING_ALLOW);
  EXPECT_EQ(Allowed(), WebBluetoothAllowed::kGloballyDisabled);
}

TEST_F(WebBluetoothGateTest, WithTheFeatureThePlatformDecides) {
  base::test::ScopedFeatureList features(features::kPelvaWebBluetoothAPI);
  EXPECT_EQ(Allowed(), WebBluetoothAllowed::kAllowed);
  map_->SetContentSettingDefaultScope(kPage.GetURL(), kPage.GetURL(),
                                      ContentSettingsType::BLUETOOTH_GUARD,
                                      CONTENT_SETTING_BLOCK);
  EXPECT_EQ(Allowed(), WebBluetoothAllowed::kBlockedByPolicy);
  // The block from the previous step is still set, so the changed result shows that the kill
  // switch is checked first.
  ASSERT_TRUE(base::AssociateFieldTrialParams("PermissionsKillSwitch",
                                              {{"Bluetooth", "blocked"}}));
  EXPECT_EQ(Allowed(), WebBluetoothAllowed::kGloballyDisabled);
}

}  // namespace
}  // namespace permissions
