// Follows a preference store's proxy preference and hands the resulting
// configuration to the proxy-config services it makes.
//
// Threading: the UI thread.

#ifndef COMPONENTS_PROXY_CONFIG_PREF_PROXY_CONFIG_TRACKER_H_
#define COMPONENTS_PROXY_CONFIG_PREF_PROXY_CONFIG_TRACKER_H_

#include <memory>

#include "net/proxy_resolution/proxy_config_service.h"

class PrefProxyConfigTracker {
 public:
  virtual ~PrefProxyConfigTracker() = default;

  // A service that answers with the preference's configuration while one is
  // set and with `base_service`'s otherwise. The tracker outlives it.
  virtual std::unique_ptr<net::ProxyConfigService>
  CreateTrackingProxyConfigService(
      std::unique_ptr<net::ProxyConfigService> base_service) = 0;
  // Stops following the preferences (before they go).
  virtual void DetachFromPrefService() = 0;
};

#endif  // COMPONENTS_PROXY_CONFIG_PREF_PROXY_CONFIG_TRACKER_H_
