// A fixture for tests of the system's windows: a profile, windows made the
// way the browser makes them (the system's classes once the browser hooks
// are installed), tabs at addresses, and clean-up of every window left.
//
//   Browser* a = AddWindow();
//   content::WebContents* tab = AddTab(a, "https://p.example/");
//   Activate(a);
//
// Threading: the test's thread.

#ifndef BROWSER_UI_TEST_BROWSER_WINDOW_TEST_BASE_H_
#define BROWSER_UI_TEST_BROWSER_WINDOW_TEST_BASE_H_

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/test/task_environment.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/test/base/test_browser_window.h"
#include "chrome/test/base/testing_profile.h"

namespace content {
class WebContents;
}

class BrowserWindowTestBase : public testing::Test {
 protected:
  BrowserWindowTestBase();
  ~BrowserWindowTestBase() override;

  void SetUp() override;
  // Destroys the windows left, before the profiles.
  void TearDown() override;

  // REQUIRES: SetUp() ran. Listed, made by the installed creation steps.
  Browser* AddWindow(Browser::Type type = Browser::TYPE_NORMAL,
                     Profile* profile = nullptr);
  // A foreground tab at the end, committed at `url`; pinned when asked.
  content::WebContents* AddTab(Browser* browser,
                               const std::string& url,
                               bool pinned = false);
  // Makes the window the active one and runs what that posts.
  void Activate(Browser* browser);
  static TestBrowserWindow* WindowOf(Browser* browser);
  // The visible addresses of the window's tabs, in order.
  static std::vector<std::string> Addresses(Browser* browser);
  // The renderer processes of `profile`'s tabs.
  static int CountRenderers(Profile* profile);

  base::test::TaskEnvironment task_environment_{
      base::test::TaskEnvironment::TimeSource::MOCK_TIME};
  std::unique_ptr<TestingProfile> profile_;
};

#endif  // BROWSER_UI_TEST_BROWSER_WINDOW_TEST_BASE_H_
