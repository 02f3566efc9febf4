// BrowserWindowTestBase with the system's browser-process object over a
// fresh user-data directory, so that the code under test finds local state
// and the component updater the way the browser hands them out.
//
//   class MyTest : public BrowserProcessWindowTestBase {};
//   local_state()->SetBoolean(kWidevineOptedIn, true);
//
// Threading: the test's thread.

#ifndef BROWSER_UI_TEST_BROWSER_PROCESS_WINDOW_TEST_BASE_H_
#define BROWSER_UI_TEST_BROWSER_PROCESS_WINDOW_TEST_BASE_H_

#include <memory>

#include "base/files/scoped_temp_dir.h"
#include "base/test/scoped_path_override.h"
#include "browser/pelva_browser_process_impl.h"
#include "browser/ui/test/browser_window_test_base.h"
#include "chrome/browser/startup_data.h"

class PrefService;

class BrowserProcessWindowTestBase : public BrowserWindowTestBase {
 protected:
  BrowserProcessWindowTestBase();
  ~BrowserProcessWindowTestBase() override;

  void SetUp() override;
  // The windows go before the browser-process object.
  void TearDown() override;

  PrefService* local_state() { return process_->local_state(); }

  base::ScopedTempDir user_data_dir_;
  std::unique_ptr<base::ScopedPathOverride> path_override_;
  std::unique_ptr<StartupData> startup_data_;
  std::unique_ptr<PelvaBrowserProcessImpl> process_;
};

#endif  // BROWSER_UI_TEST_BROWSER_PROCESS_WINDOW_TEST_BASE_H_
