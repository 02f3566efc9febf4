// The platform's browser-process object. The main parts create it at early
// start-up from the start-up data (the embedder may make its own subclass
// instead, through SetFactory()), and drive it through the stages below.
//
//   Init()                after the main message loop exists
//   PreMainMessageLoopRun()  before the profile loads: the OS-crypt service
//                         from the platform's key providers and the
//                         embedder's (AddOSCryptKeyProviders)
//   StartTearDown()       after the main loop: profiles end their sessions
//                         and, with local state, are written out
//   PostDestroyThreads()  after the thread pool is gone
//
// Its constructor sets g_browser_process and its destructor clears it.
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_BROWSER_PROCESS_IMPL_H_
#define STANDIN_CHROME_BROWSER_BROWSER_PROCESS_IMPL_H_

#include <memory>
#include <string>

#include "base/files/file_path.h"
#include "base/memory/scoped_refptr.h"
#include "chrome/browser/browser_process.h"
#include "components/os_crypt/async/browser/os_crypt_async.h"
#include "components/prefs/pref_change_registrar.h"

class StartupData;
class SystemNetworkContextManager;

namespace network {
class SharedURLLoaderFactory;
}

class BrowserProcessImpl : public BrowserProcess {
 public:
  // Takes local state from `startup_data`, which must have made it.
  explicit BrowserProcessImpl(StartupData* startup_data);
  ~BrowserProcessImpl() override;

  // The object the main parts create; the embedder's factory when set.
  using Factory = std::unique_ptr<BrowserProcessImpl> (*)(
      StartupData* startup_data);
  static void SetFactory(Factory factory);
  static std::unique_ptr<BrowserProcessImpl> Create(StartupData* startup_data);

  virtual void Init();
  virtual void PreMainMessageLoopRun();
  virtual void StartTearDown();
  virtual void PostDestroyThreads();

  // BrowserProcess:
  PrefService* local_state() override;
  // Created on first use for the user-data directory.
  ProfileManager* profile_manager() override;
  component_updater::ComponentUpdateService* component_updater() override;
  network_time::NetworkTimeTracker* network_time_tracker() override;
  os_crypt_async::OSCryptAsync* os_crypt_async() override;
  policy::ChromeBrowserPolicyConnector* browser_policy_connector() override;
  const std::string& GetApplicationLocale() override;
  void SetApplicationLocale(const std::string& locale) override;

  const base::FilePath& user_data_dir() const { return user_data_dir_; }

  // The factory of the browser's own requests; created on first use.
  scoped_refptr<network::SharedURLLoaderFactory> shared_url_loader_factory()
      override;
  // The browser's own network context, behind shared_url_loader_factory();
  // created on first use.
  SystemNetworkContextManager* system_network_context_manager();

 protected:
  // Where the embedder adds its key providers beside the platform's "v10"
  // one (precedence 10); precedences must be distinct.
  virtual void AddOSCryptKeyProviders(
      os_crypt_async::OSCryptAsync::ProviderList* providers) {}

  // Watches local state; its callbacks end with the object.
  PrefChangeRegistrar& local_state_change_registrar() {
    return local_state_change_registrar_;
  }

  // For a subclass's profile_manager(): the manager and whether it was made.
  std::unique_ptr<ProfileManager> profile_manager_;
  bool created_profile_manager_ = false;

 private:
  const base::FilePath user_data_dir_;
  std::unique_ptr<PrefService> local_state_;
  std::unique_ptr<policy::ChromeBrowserPolicyConnector> policy_connector_;
  std::unique_ptr<SystemNetworkContextManager> system_network_context_manager_;
  scoped_refptr<network::SharedURLLoaderFactory> shared_url_loader_factory_;
  std::unique_ptr<component_updater::ComponentUpdateService> component_updater_;
  std::unique_ptr<network_time::NetworkTimeTracker> network_time_tracker_;
  std::unique_ptr<os_crypt_async::OSCryptAsync> os_crypt_async_;
  std::string locale_ = "en-US";
  PrefChangeRegistrar local_state_change_registrar_;
};

#endif  // STANDIN_CHROME_BROWSER_BROWSER_PROCESS_IMPL_H_
