// The platform's sync service factory builds the chain's service, or none
// while the process runs with "disable-sync"; its sync-allowed check also
// follows the policy that disables sync.

#include "browser/sync/pelva_sync_service_builder.h"

#include <gtest/gtest.h>

#include "base/command_line.h"
#include "base/base_paths.h"
#include "base/files/scoped_temp_dir.h"
#include "base/run_loop.h"
#include "base/test/scoped_path_override.h"
#include "base/test/task_environment.h"
#include "browser/pelva_browser_process_impl.h"
#include "chrome/browser/history/history_service_factory.h"
#include "chrome/browser/lifetime/browser_shutdown.h"
#include "chrome/browser/policy/chrome_browser_policy_connector.h"
#include "chrome/browser/profiles/chrome_browser_main_extra_parts_profiles.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/profiles/profile_manager.h"
#include "chrome/browser/startup_data.h"
#include "chrome/browser/sync/sync_service_factory.h"
#include "components/prefs/pref_service.h"
#include "components/sync/base/command_line_switches.h"
#include "components/sync/service/pelva_sync_service_impl.h"
#include "components/sync/service/sync_user_settings.h"

namespace {

class PelvaSyncServiceBuilderTest : public testing::Test {
 protected:
  void SetUp() override {
    ChromeBrowserMainExtraPartsProfiles::
        EnsureBrowserContextKeyedServiceFactoriesBuilt();
    ASSERT_TRUE(temp_dir_.CreateUniqueTempDir());
    startup_data_ = std::make_unique<StartupData>(temp_dir_.GetPath());
    startup_data_->CreateLocalState();
    process_ = std::make_unique<PelvaBrowserProcessImpl>(startup_data_.get());
    // The browser's OS-crypt service, which the sync service needs.
    process_->BrowserProcessImpl::PreMainMessageLoopRun();
  }
  void TearDown() override {
    base::CommandLine::ForCurrentProcess()->RemoveSwitch(syncer::kDisableSync);
    // Profile start-up work first, while the process is alive; then the
    // services' backends, deleted on their own sequences.
    base::RunLoop().RunUntilIdle();
    process_.reset();
    base::RunLoop().RunUntilIdle();
    browser_shutdown::ResetShutdownTypeForTesting();
  }

  Profile* GetProfile(const std::string& name) {
    return process_->profile_manager()->GetProfile(
        temp_dir_.GetPath().Append(name));
  }

  base::test::TaskEnvironment task_environment_;
  base::ScopedPathOverride library_{base::DIR_USER_LIBRARY};
  base::ScopedTempDir temp_dir_;
  std::unique_ptr<StartupData> startup_data_;
  std::unique_ptr<PelvaBrowserProcessImpl> process_;
};

TEST_F(PelvaSyncServiceBuilderTest, FactoryFollowsTheSyncSwitch) {
  for (const bool disabled : {true, false}) {
    base::CommandLine* command_line = base::CommandLine::ForCurrentProcess();
    command_line->RemoveSwitch(syncer::kDisableSync);
    if (disabled) {
      command_line->AppendSwitch(syncer::kDisableSync);
    }
    Profile* profile = GetProfile(disabled ? "Off" : "On");
    syncer::SyncServiceImpl* sync = SyncServiceFactory::GetForProfile(profile);
    if (disabled) {
      EXPECT_EQ(sync, nullptr);
    } else {
      EXPECT_NE(dynamic_cast<syncer::PelvaSyncServiceImpl*>(sync), nullptr);
    }
  }
}

TEST_F(PelvaSyncServiceBuilderTest, OffTheRecordProfileHasNone) {
  Profile* profile = GetProfile("Default");
  EXPECT_EQ(SyncServiceFactory::GetForProfile(
                profile->GetPrimaryOTRProfile(/*create_if_needed=*/true)),
            nullptr);
}

TEST_F(PelvaSyncServiceBuilderTest, BuildsWithHistorySavingDisabled) {
  Profile* profile = GetProfile("Default");
  profile->GetPrefs()->SetBoolean(prefs::kSavingBrowserHistoryDisabled, true);
  EXPECT_NE(SyncServiceFactory::GetForProfile(profile), nullptr);
}

TEST_F(PelvaSyncServiceBuilderTest, SyncAllowedNeedsAServiceAndNoPolicy) {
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
    base::CommandLine* command_line = base::CommandLine::ForCurrentProcess();
    command_line->RemoveSwitch(syncer::kDisableSync);
    if (c.disable_switch) {
      command_line->AppendSwitch(syncer::kDisableSync);
    }
    policy::PolicyMap policies;
    if (c.policy) {
      policies.Set(policy::key::kSyncDisabled, base::Value(true));
    }
    process_->browser_policy_connector()->SetPolicies(std::move(policies));
    Profile* profile = GetProfile(c.name);
    if (c.off_the_record) {
      profile = profile->GetPrimaryOTRProfile(/*create_if_needed=*/true);
    }
    EXPECT_EQ(SyncServiceFactory::IsSyncAllowed(profile), c.allowed);
    if (c.policy) {
      EXPECT_TRUE(profile->GetPrefs()->IsManagedPreference(
          syncer::kSyncManaged));
      EXPECT_NE(SyncServiceFactory::GetForProfile(profile), nullptr)
          << "the service is there, only disabled";
    }
  }
}

}  // namespace
