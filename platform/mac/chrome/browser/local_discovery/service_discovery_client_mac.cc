/*
 * Splits the service type into type and domain, then starts one or two browsers that the watcher
 * owns. The started flag is set only once the type has parsed and the start calls have been made;
 * it does not say that a service was found.
 */
#include "platform/mac/chrome/browser/local_discovery/service_discovery_client_mac.h"

#include "base/logging.h"
#include "platform/mac/base/mac/mac_util.h"

namespace local_discovery {
namespace {

// "_type._tcp.local" → the type "_type._tcp" and the domain "local".
bool ExtractServiceType(const std::string& service_type,
                        std::string* type,
                        std::string* domain) {
  size_t dot = service_type.find('.');
  // Without a first dot npos is carried over, as npos + 1 would wrap to 0 and search again from
  // the start. In "_printer._tcp.local" the dots are at 8 and 13, which gives "_printer._tcp" and
  // "local".
  size_t second = dot == std::string::npos ? dot : service_type.find('.', dot + 1);
  if (second == std::string::npos || !service_type.starts_with('_') ||
      second + 1 >= service_type.size()) {
    return false;
  }
  *type = service_type.substr(0, second);
  *domain = service_type.substr(second + 1);
  return true;
}

}  // namespace

void ServiceWatcherImplMac::StartOlderBrowser(const std::string& type) {
  // Emplacing destroys the browser of an earlier start before the new one is made.
  older_browser_.emplace(type, [](const std::string&) {});
  older_browser_->start();
}

bool ServiceWatcherImplMac::Start() {
  std::string type, domain;
  if (!ExtractServiceType(service_type_, &type, &domain)) {
    LOG(ERROR) << "Failed to start discovery. Invalid service_type: '"
               << service_type_ << "'";
    return false;
  }
  if (IsPlatformVersionAtLeast(kPlatformMacOS, 10, 15, 0)) {
    browser_ =
        nw_browser_create(nw_browse_descriptor_create_bonjour_service(type,
                                                                      domain),
                          nw_parameters_create_secure_tcp(/*tls=*/false));
    nw_browser_start(browser_.get());
    if (use_older_browser_) {
      StartOlderBrowser(type);
    }
  } else {
    use_older_browser_ = true;
    StartOlderBrowser(type);
  }
  started_ = true;
  return true;
}

}  // namespace local_discovery
