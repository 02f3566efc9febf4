// The platform's sync service factory builds the chain's service, or none
// while the process runs with "disable-sync"; its sync-allowed check also
// follows the policy that disables sync.

#include "browser/sync/pelva_sync_service_builder.h"

#include <gtest/gtest.h>

#include <string>

#include "base/test/task_environment.h"
#include "browser/test/browser_process_fixture.h"
#include "chrome/browser/history/history_service_factory.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/sync/sync_service_factory.h"
#include "components/prefs/pref_service.h"
#include "components/sync/service/pelva_sync_service_impl.h"
#include "components/sync/service/sync_user_settings.h"

namespace {

// Has no default profile: each test sets the switch, policy or preferences it needs and then asks
// for profiles by name.
class PelvaSyncServiceBuilderTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(browser_process_.SetUp()); }
  void TearDown() override { browser_process_.TearDown(); }

  Profile* GetProfile(const std::string& name) {
    return browser_process_.GetProfile(name);
  }

  base::test::TaskEnvironment task_environment_;
  pelva::test::BrowserProcessFixture browser_process_{&task_environment_};
};

// Each round takes a profile of its own name, because a service, once built, stays with its
// profile and would hide the effect of the changed switch.
TEST_F(PelvaSyncServiceBuilderTest, FactoryFollowsTheSyncSwitch) {
  for (const bool disabled : {true, false}) {
    browser_process_.SetSyncDisabled(disabled, /*by_policy=*/false);
    Profile* profile = GetProfile(disabled ? "Off" : "On");
    syncer::SyncServiceImpl* sync = SyncServiceFactory::GetForProfile(profile);
    if (disabled) {
      EXPECT_EQ(sync, nullptr);
    } else {
      // The dynamic cast also fails for the platform's own service, so this proves that the
      // chain's builder was used, not merely that some service exists.
      EXPECT_NE(dynamic_cast<syncer::PelvaSyncServiceImpl*>(sync), nullptr);
    }
  }
}

// The regular profile is loaded without any switch or policy, so the missing service comes from
// the off-the-record profile alone.
TEST_F(PelvaSyncServiceBuilderTest, OffTheRecordProfileHasNone) {
  Profile* profile = GetProfile("Default");
  EXPECT_EQ(SyncServiceFactory::GetForProfile(
                profile->GetPrimaryOTRProfile(/*create_if_needed=*/true)),
            nullptr);
}

// Covers the builder's branch that hands the delegate a null history service.
TEST_F(PelvaSyncServiceBuilderTest, BuildsWithHistorySavingDisabled) {
  Profile* profile = GetProfile("Default");
  profile->GetPrefs()->SetBoolean(prefs::kSavingBrowserHistoryDisabled, true);
  EXPECT_NE(SyncServiceFactory::GetForProfile(profile), nullptr);
}

TEST_F(PelvaSyncServiceBuilderTest, SyncAllowedNeedsAServiceAndNoPolicy) {
  // The first three cases each change one condition and the last changes none, so a wrong answer
  // points at the condition in the case's name.
  static constexpr struct {
    const char* name;
    bool disable_switch;
    bool off_the_record;
    bool policy;
    bool allowed;
  } kCases[] = {
      {"Switch", true, false, false, false},
      {"NoService", false, true, false, false},
      {"Policy", false, false, true, false},
      {"Allowed", false, false, false, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Sets both values on every round, so that the switch of the first case does not carry over
    // into the next ones.
    browser_process_.SetSyncDisabled(c.disable_switch, c.policy);
    Profile* profile = GetProfile(c.name);
    if (c.off_the_record) {
      profile = profile->GetPrimaryOTRProfile(/*create_if_needed=*/true);
    }
    EXPECT_EQ(SyncServiceFactory::IsSyncAllowed(profile), c.allowed);
    if (c.policy) {
      // Shows that the policy reached the profile's preferences as a managed value, which is how
      // this case differs from the switch: there the factory gives no service at all.
      EXPECT_TRUE(profile->GetPrefs()->IsManagedPreference(
          syncer::kSyncManaged));
      EXPECT_NE(SyncServiceFactory::GetForProfile(profile), nullptr)
          << "the service is there, only disabled";
    }
  }
}

}  // namespace
