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
#include <utility>

#include "base/memory/raw_ptr.h"
#include "chrome/browser/browser_process.h"
#include "components/prefs/testing_pref_service.h"
#include "services/network/public/cpp/shared_url_loader_factory.h"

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
  // `local_state`, `cus` and `os_crypt` outlive the process object.
  void SetLocalState(PrefService* local_state) { local_state_ = local_state; }
  void SetOSCryptAsync(os_crypt_async::OSCryptAsync* os_crypt) {
    os_crypt_async_ = os_crypt;
  }
  void SetComponentUpdater(component_updater::ComponentUpdateService* cus) {
    component_updater_ = cus;
  }

  // None until a test sets one; `manager` outlives the process object.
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
  // None until SetOSCryptAsync().
  os_crypt_async::OSCryptAsync* os_crypt_async() override {
    return os_crypt_async_;
  }
  policy::ChromeBrowserPolicyConnector* browser_policy_connector() override {
    return nullptr;
  }
  const std::string& GetApplicationLocale() override { return locale_; }
  void SetApplicationLocale(const std::string& locale) override {
    locale_ = locale;
  }
  // Null until a test sets one.
  scoped_refptr<network::SharedURLLoaderFactory> shared_url_loader_factory()
      override;
  void SetSharedURLLoaderFactory(
      scoped_refptr<network::SharedURLLoaderFactory> factory) {
    shared_url_loader_factory_ = std::move(factory);
  }

 private:
  TestingPrefServiceSimple owned_local_state_;
  raw_ptr<PrefService> local_state_ = &owned_local_state_;
  raw_ptr<component_updater::ComponentUpdateService> component_updater_ =
      nullptr;
  raw_ptr<os_crypt_async::OSCryptAsync> os_crypt_async_ = nullptr;
  raw_ptr<ProfileManager> profile_manager_ = nullptr;
  std::string locale_ = "en-US";
  scoped_refptr<network::SharedURLLoaderFactory> shared_url_loader_factory_;
};

#endif  // STANDIN_CHROME_TEST_BASE_TESTING_BROWSER_PROCESS_H_
