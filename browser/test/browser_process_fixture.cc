#include "browser/test/browser_process_fixture.h"

#include <gtest/gtest.h>

#include <memory>

#include "base/check.h"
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
  ChromeBrowserMainExtraPartsProfiles::
      EnsureBrowserContextKeyedServiceFactoriesBuilt();
  ASSERT_TRUE(temp_dir_.CreateUniqueTempDir());
  startup_data_ = std::make_unique<StartupData>(temp_dir_.GetPath());
  startup_data_->CreateLocalState();
  process_ = std::make_unique<PelvaBrowserProcessImpl>(startup_data_.get());
  process_->BrowserProcessImpl::PreMainMessageLoopRun();
}

void BrowserProcessFixture::TearDown() {
  task_environment_->RunUntilIdle();
  process_.reset();
  task_environment_->RunUntilIdle();
  browser_shutdown::ResetShutdownTypeForTesting();
}

Profile* BrowserProcessFixture::GetProfile(const std::string& name) {
  return process_->profile_manager()->GetProfile(
      temp_dir_.GetPath().Append(name));
}

}  // namespace pelva::test
