// The system's browser process as start-up leaves it before the main loop,
// for tests of what its profiles get: the profiles' service factories
// built, local state in a fresh user-data directory, and the process's own
// start-up run (its OS-crypt service among the rest). A member of the test's
// fixture, declared after the task environment.
//
//   BrowserProcessFixture browser_process_{&task_environment_};
//   void SetUp() override {
//     ASSERT_NO_FATAL_FAILURE(browser_process_.SetUp());
//   }
//   void TearDown() override { browser_process_.TearDown(); }
//   Profile* profile = browser_process_.GetProfile("Default");
//
// Threading: the test's thread, which is the UI thread.

#ifndef BROWSER_TEST_BROWSER_PROCESS_FIXTURE_H_
#define BROWSER_TEST_BROWSER_PROCESS_FIXTURE_H_

#include <memory>
#include <string>

#include "base/base_paths.h"
#include "base/files/scoped_temp_dir.h"
#include "base/test/scoped_path_override.h"
#include "base/test/task_environment.h"
#include "browser/pelva_browser_process_impl.h"
#include "chrome/browser/startup_data.h"

class Profile;

namespace pelva::test {

class BrowserProcessFixture {
 public:
  // `task_environment` outlives this object.
  explicit BrowserProcessFixture(base::test::TaskEnvironment* task_environment);
  BrowserProcessFixture(const BrowserProcessFixture&) = delete;
  BrowserProcessFixture& operator=(const BrowserProcessFixture&) = delete;
  ~BrowserProcessFixture();

  // A fatal failure when the user-data directory cannot be made.
  void SetUp();
  // Runs what the profiles' start-up left posted, the thread pool's workers
  // included, while the process they answer is alive; ends the process,
  // then runs what its services left to delete on their own sequences.
  // Must run before this object goes, once SetUp() ran.
  void TearDown();

  // REQUIRES: SetUp() ran and TearDown() did not.
  PelvaBrowserProcessImpl* process() { return process_.get(); }
  // The profile `name` of the user-data directory, made on first use.
  Profile* GetProfile(const std::string& name);
  // Sync turned off by the command-line switch and by policy, each or both
  // or neither; profiles made afterwards see it. TearDown() drops the switch.
  void SetSyncDisabled(bool by_switch, bool by_policy);

 private:
  base::test::TaskEnvironment* const task_environment_;
  // The OS-crypt service's keychain goes to a directory of the test's.
  base::ScopedPathOverride library_{base::DIR_USER_LIBRARY};
  base::ScopedTempDir temp_dir_;
  std::unique_ptr<StartupData> startup_data_;
  std::unique_ptr<PelvaBrowserProcessImpl> process_;
};

}  // namespace pelva::test

#endif  // BROWSER_TEST_BROWSER_PROCESS_FIXTURE_H_
