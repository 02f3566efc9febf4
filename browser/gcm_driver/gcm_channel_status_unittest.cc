/*
 * Checks that the snapshot outlives a change of the preference, that an incognito profile causes
 * no service to be built, and that applying the snapshot works on a regular profile. The fixture
 * gives each test a fresh profile, so no snapshot carries over.
 */
#include "browser/gcm_driver/gcm_channel_status.h"

#include <gtest/gtest.h>

#include <memory>

#include "base/functional/bind.h"
#include "base/test/task_environment.h"
#include "chrome/browser/gcm/gcm_profile_service_factory.h"
#include "chrome/test/base/testing_profile.h"
#include "components/constants/pref_names.h"
#include "components/prefs/pref_service.h"

namespace gcm {
namespace {

class GcmChannelStatusTest : public testing::Test {
 protected:
  // Declared before the profile so that it is built first and destroyed last.
  base::test::TaskEnvironment task_environment_;
  TestingProfile profile_;
};

TEST_F(GcmChannelStatusTest, SnapshotIsTakenOnceAndKept) {
  profile_.GetPrefs()->SetBoolean(kPelvaGCMChannelStatus, true);
  GcmChannelStatus* status = GcmChannelStatus::GetForProfile(&profile_);
  EXPECT_TRUE(status->IsGcmEnabled());
  // The change comes after the first lookup, so the second lookup must return the same object,
  // still holding true.
  profile_.GetPrefs()->SetBoolean(kPelvaGCMChannelStatus, false);
  EXPECT_EQ(status, GcmChannelStatus::GetForProfile(&profile_));
  EXPECT_TRUE(status->IsGcmEnabled());
}

TEST_F(GcmChannelStatusTest, IncognitoProfileGetsNoService) {
  Profile* otr = profile_.GetPrimaryOTRProfile(/*create_if_needed=*/true);
  bool built = false;
  // The factory callback records that it ran. A plain null check on the service would itself call
  // the factory and could not show whether ApplyToGcmDriver had done so.
  GCMProfileServiceFactory::GetInstance()->SetTestingFactory(
      otr, base::BindRepeating(
               [](bool* built, content::BrowserContext*) {
                 *built = true;
                 return std::unique_ptr<KeyedService>(
                     std::make_unique<GCMProfileService>());
               },
               &built));
  GcmChannelStatus::GetForProfile(otr)->ApplyToGcmDriver();
  EXPECT_FALSE(built);
}

TEST_F(GcmChannelStatusTest, RegularProfileAppliesToItsDriver) {
  GcmChannelStatus::GetForProfile(&profile_)->ApplyToGcmDriver();
  EXPECT_NE(nullptr, GCMProfileServiceFactory::GetForProfile(&profile_));
}

}  // namespace
}  // namespace gcm
