/*
 * Stands up a browser process object for a test without entering the main loop, and ends it while
 * the task environment can still run its tasks. SetUp() makes the directory, the start-up data and
 * the process in that order, each from the one before. The other calls go through that process
 * until TearDown() resets it, which the destructor checks.
 */
#include "browser/test/browser_process_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "base/check.h"
#include "base/command_line.h"
#include "chrome/browser/policy/chrome_browser_policy_connector.h"
#include "components/sync/base/command_line_switches.h"
#include "chrome/browser/lifetime/browser_shutdown.h"
#include "chrome/browser/profiles/chrome_browser_main_extra_parts_profiles.h"
#include "chrome/browser/profiles/profile_manager.h"

namespace pelva::test {

BrowserProcessFixture::BrowserProcessFixture(
    base::test::TaskEnvironment* task_environment)
    : task_environment_(task_environment) {}

// Ending the process here would run its tasks after the test's later
// members went: the test's own tear-down must have done it.
BrowserProcessFixture::~BrowserProcessFixture() {
  CHECK(!process_) << "TearDown() did not run";
}

void BrowserProcessFixture::SetUp() {
  // The factories have to exist before the first profile is made, so that its services are set up
  // with it.
  ChromeBrowserMainExtraPartsProfiles::
      EnsureBrowserContextKeyedServiceFactoriesBuilt();
  ASSERT_TRUE(temp_dir_.CreateUniqueTempDir());
  startup_data_ = std::make_unique<StartupData>(temp_dir_.GetPath());
  startup_data_->CreateLocalState();
  process_ = std::make_unique<PelvaBrowserProcessImpl>(startup_data_.get());
  // The qualified name calls the base class's version directly, past any override.
  process_->BrowserProcessImpl::PreMainMessageLoopRun();
}

void BrowserProcessFixture::TearDown() {
  base::CommandLine::ForCurrentProcess()->RemoveSwitch(syncer::kDisableSync);
  task_environment_->RunUntilIdle();
  process_.reset();
  task_environment_->RunUntilIdle();
  browser_shutdown::ResetShutdownTypeForTesting();
}

Profile* BrowserProcessFixture::GetProfile(const std::string& name) {
  return process_->profile_manager()->GetProfile(
      temp_dir_.GetPath().Append(name));
}

void BrowserProcessFixture::SetSyncDisabled(bool by_switch, bool by_policy) {
  base::CommandLine* command_line = base::CommandLine::ForCurrentProcess();
  // Dropped first, so that a switch from an earlier call does not outlast a call with `by_switch`
  // false.
  command_line->RemoveSwitch(syncer::kDisableSync);
  if (by_switch) {
    command_line->AppendSwitch(syncer::kDisableSync);
  }
  policy::PolicyMap policies;
  if (by_policy) {
    policies.Set(policy::key::kSyncDisabled, base::Value(true));
  }
  process_->browser_policy_connector()->SetPolicies(std::move(policies));
}

}  // namespace pelva::test
