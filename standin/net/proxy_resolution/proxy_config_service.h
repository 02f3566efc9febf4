// The source of the proxy configuration in effect, with notices of its
// changes.
//
//   net::ProxyConfigWithAnnotation config;
//   if (service->GetLatestProxyConfig(&config) ==
//       net::ProxyConfigService::CONFIG_VALID) { ... }
//
// Threading: one sequence.

#ifndef NET_PROXY_RESOLUTION_PROXY_CONFIG_SERVICE_H_
#define NET_PROXY_RESOLUTION_PROXY_CONFIG_SERVICE_H_

#include "net/proxy_resolution/proxy_config.h"

namespace net {

class ProxyConfigService {
 public:
  enum ConfigAvailability {
    // Not known yet; a notice follows.
    CONFIG_PENDING,
    CONFIG_VALID,
    // No configuration is set: requests go direct.
    CONFIG_UNSET,
  };

  class Observer {
   public:
    virtual ~Observer() = default;
    virtual void OnProxyConfigChanged(const ProxyConfigWithAnnotation& config,
                                      ConfigAvailability availability) = 0;
  };

  virtual ~ProxyConfigService() = default;

  virtual void AddObserver(Observer* observer) = 0;
  virtual void RemoveObserver(Observer* observer) = 0;
  // `config` is written only for CONFIG_VALID.
  virtual ConfigAvailability GetLatestProxyConfig(
      ProxyConfigWithAnnotation* config) = 0;
};

}  // namespace net

#endif  // NET_PROXY_RESOLUTION_PROXY_CONFIG_SERVICE_H_
