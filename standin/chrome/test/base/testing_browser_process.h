// A browser-process object for tests that need only local state: it owns an
// in-memory local state the test registers into, and hands out nothing else.
// It is g_browser_process while it lives.
//
//   TestingBrowserProcess process;
//   process.local_state()->registry()->RegisterBooleanPref("a.b", false);
//
// Threading: the test's thread.

#ifndef STANDIN_CHROME_TEST_BASE_TESTING_BROWSER_PROCESS_H_
#define STANDIN_CHROME_TEST_BASE_TESTING_BROWSER_PROCESS_H_

#include <string>

#include "chrome/browser/browser_process.h"
#include "components/prefs/testing_pref_service.h"

class TestingBrowserProcess : public BrowserProcess {
 public:
  // REQUIRES: no other browser-process object lives.
  TestingBrowserProcess();
  ~TestingBrowserProcess() override;

  TestingPrefServiceSimple* local_state() override { return &local_state_; }
  ProfileManager* profile_manager() override { return nullptr; }
  component_updater::ComponentUpdateService* component_updater() override {
    return nullptr;
  }
  network_time::NetworkTimeTracker* network_time_tracker() override {
    return nullptr;
  }
  os_crypt_async::OSCryptAsync* os_crypt_async() override { return nullptr; }
  policy::ChromeBrowserPolicyConnector* browser_policy_connector() override {
    return nullptr;
  }
  const std::string& GetApplicationLocale() override { return locale_; }
  void SetApplicationLocale(const std::string& locale) override {
    locale_ = locale;
  }
  scoped_refptr<network::SharedURLLoaderFactory> shared_url_loader_factory()
      override;

 private:
  TestingPrefServiceSimple local_state_;
  std::string locale_ = "en-US";
};

#endif  // STANDIN_CHROME_TEST_BASE_TESTING_BROWSER_PROCESS_H_
