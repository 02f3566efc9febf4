#include "browser/test/browser_process_fixture.h"

#include <gtest/gtest.h>

#include <memory>

#include "chrome/browser/lifetime/browser_shutdown.h"
#include "chrome/browser/profiles/chrome_browser_main_extra_parts_profiles.h"
#include "chrome/browser/profiles/profile_manager.h"

namespace pelva::test {

BrowserProcessFixture::BrowserProcessFixture(
    base::test::TaskEnvironment* task_environment)
    : task_environment_(task_environment) {}

// A test that stopped before its own TearDown still ends the process in order.
BrowserProcessFixture::~BrowserProcessFixture() {
  if (process_) {
    TearDown();
  }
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
