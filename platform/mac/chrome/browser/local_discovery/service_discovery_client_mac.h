// Watching for local services of one type: from macOS 10.15 a Network
// framework browser (and the older browser as well when the watcher's flag
// for it is already set); below, the older NetServiceBrowser. An invalid
// service type fails on every system with the platform's log line.
//
//   local_discovery::ServiceWatcherImplMac watcher("_printer._tcp.local");
//   watcher.Start();
//
// Threading: the watcher's task runner.

#ifndef PLATFORM_MAC_CHROME_BROWSER_LOCAL_DISCOVERY_SERVICE_DISCOVERY_CLIENT_MAC_H_
#define PLATFORM_MAC_CHROME_BROWSER_LOCAL_DISCOVERY_SERVICE_DISCOVERY_CLIENT_MAC_H_

#include <memory>
#include <optional>
#include <string>

#include "mac/network/service_browsers.h"

namespace local_discovery {

class ServiceWatcherImplMac {
 public:
  explicit ServiceWatcherImplMac(std::string service_type)
      : service_type_(std::move(service_type)) {}

  // False for an invalid service type.
  bool Start();

  void set_use_older_browser(bool use) { use_older_browser_ = use; }
  bool started() const { return started_; }
  const nw_browser* browser() const { return browser_.get(); }
  const NetServiceBrowser* older_browser() const {
    return older_browser_ ? &*older_browser_ : nullptr;
  }

 private:
  void StartOlderBrowser(const std::string& type);

  const std::string service_type_;
  bool use_older_browser_ = false;
  bool started_ = false;
  std::shared_ptr<nw_browser> browser_;
  std::optional<NetServiceBrowser> older_browser_;
};

}  // namespace local_discovery

#endif  // PLATFORM_MAC_CHROME_BROWSER_LOCAL_DISCOVERY_SERVICE_DISCOVERY_CLIENT_MAC_H_
