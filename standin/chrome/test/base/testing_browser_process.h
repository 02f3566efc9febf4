// A browser-process object for tests: it owns an in-memory local state the
// test registers into (or hands out the test's own), hands out the component
// updater the test sets, and nothing else. It is g_browser_process while it
// lives.
//
//   TestingBrowserProcess process;
//   process.testing_local_state()->registry()->RegisterBooleanPref("a", false);
//
// Threading: the test's thread.

#ifndef STANDIN_CHROME_TEST_BASE_TESTING_BROWSER_PROCESS_H_
#define STANDIN_CHROME_TEST_BASE_TESTING_BROWSER_PROCESS_H_

#include <string>

#include "base/memory/raw_ptr.h"
#include "chrome/browser/browser_process.h"
#include "components/prefs/testing_pref_service.h"

class TestingBrowserProcess : public BrowserProcess {
 public:
  // REQUIRES: no other browser-process object lives.
  TestingBrowserProcess();
  ~TestingBrowserProcess() override;

  // The owned local state until SetLocalState() names another.
  PrefService* local_state() override { return local_state_; }
  TestingPrefServiceSimple* testing_local_state() {
    return &owned_local_state_;
  }
  // `local_state` and `cus` outlive the process object.
  void SetLocalState(PrefService* local_state) { local_state_ = local_state; }
  void SetComponentUpdater(component_updater::ComponentUpdateService* cus) {
    component_updater_ = cus;
  }

  // Null until set; `manager` outlives its use here.
  ProfileManager* profile_manager() override { return profile_manager_; }
  void SetProfileManager(ProfileManager* manager) {
    profile_manager_ = manager;
  }
  component_updater::ComponentUpdateService* component_updater() override {
    return component_updater_;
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
  TestingPrefServiceSimple owned_local_state_;
  raw_ptr<PrefService> local_state_ = &owned_local_state_;
  raw_ptr<component_updater::ComponentUpdateService> component_updater_ =
      nullptr;
  std::string locale_ = "en-US";

 private:
  ProfileManager* profile_manager_ = nullptr;
};

#endif  // STANDIN_CHROME_TEST_BASE_TESTING_BROWSER_PROCESS_H_
