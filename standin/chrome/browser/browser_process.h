// The browser process's one object of browser-wide state, reached through
// g_browser_process: local state, the profile manager, the component
// updater, network time, policies and the application locale.
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_BROWSER_PROCESS_H_
#define STANDIN_CHROME_BROWSER_BROWSER_PROCESS_H_

#include <string>

#include "base/memory/scoped_refptr.h"

class PrefService;
class ProfileManager;

namespace component_updater {
class ComponentUpdateService;
}
namespace network_time {
class NetworkTimeTracker;
}
namespace os_crypt_async {
class OSCryptAsync;
}
namespace policy {
class ChromeBrowserPolicyConnector;
}

namespace network {
class SharedURLLoaderFactory;
}

class BrowserProcess {
 public:
  BrowserProcess();
  BrowserProcess(const BrowserProcess&) = delete;
  BrowserProcess& operator=(const BrowserProcess&) = delete;
  virtual ~BrowserProcess();

  virtual PrefService* local_state() = 0;
  virtual ProfileManager* profile_manager() = 0;
  virtual component_updater::ComponentUpdateService* component_updater() = 0;
  virtual network_time::NetworkTimeTracker* network_time_tracker() = 0;
  // Made in PreMainMessageLoopRun; null before.
  virtual os_crypt_async::OSCryptAsync* os_crypt_async() = 0;
  virtual policy::ChromeBrowserPolicyConnector* browser_policy_connector() = 0;
  virtual const std::string& GetApplicationLocale() = 0;
  virtual void SetApplicationLocale(const std::string& locale) = 0;
  // The factory of the browser's own requests.
  virtual scoped_refptr<network::SharedURLLoaderFactory>
  shared_url_loader_factory() = 0;
};

// Set while the browser-process object lives; null otherwise.
extern BrowserProcess* g_browser_process;

#endif  // STANDIN_CHROME_BROWSER_BROWSER_PROCESS_H_
