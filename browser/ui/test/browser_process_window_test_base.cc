/*
 * Sets up the user-data directory, its path override, the startup data and the browser-process
 * object before the base fixture makes its profile, and tears them down in reverse.
 */
#include "browser/ui/test/browser_process_window_test_base.h"

#include "base/path_service.h"
#include "chrome/common/chrome_paths.h"

BrowserProcessWindowTestBase::BrowserProcessWindowTestBase() = default;
BrowserProcessWindowTestBase::~BrowserProcessWindowTestBase() = default;

void BrowserProcessWindowTestBase::SetUp() {
  ASSERT_TRUE(user_data_dir_.CreateUniqueTempDir());
  path_override_ = std::make_unique<base::ScopedPathOverride>(
      chrome::DIR_USER_DATA, user_data_dir_.GetPath());
  startup_data_ = std::make_unique<StartupData>(user_data_dir_.GetPath());
  startup_data_->CreateLocalState();
  process_ = std::make_unique<PelvaBrowserProcessImpl>(startup_data_.get());
  BrowserWindowTestBase::SetUp();
}

void BrowserProcessWindowTestBase::TearDown() {
  BrowserWindowTestBase::TearDown();
  // process_ was made from startup_data_'s raw pointer, so it goes first.
  process_.reset();
}
