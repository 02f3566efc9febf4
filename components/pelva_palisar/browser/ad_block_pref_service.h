// A profile's embed preferences as engine tags of the browser-wide ad-block
// service, at start and on every change, and the profile's effective proxy
// configuration for the request check.
//
//   AdBlockPrefService service(ad_block_service, profile->GetPrefs());
//   service.StartProxyTracker(std::move(tracker), std::move(proxy_service));
//   auto [availability, config] = service.GetLatestProxyConfig();
//
// Threading: the UI thread. `ad_block_service` and `prefs` outlive the
// service's Shutdown().

#ifndef COMPONENTS_PELVA_PALISAR_BROWSER_AD_BLOCK_PREF_SERVICE_H_
#define COMPONENTS_PELVA_PALISAR_BROWSER_AD_BLOCK_PREF_SERVICE_H_

#include <memory>
#include <string>
#include <utility>

#include "components/keyed_service/core/keyed_service.h"
#include "components/prefs/pref_change_registrar.h"
#include "components/proxy_config/pref_proxy_config_tracker.h"
#include "net/proxy_resolution/proxy_config_service.h"

class PrefService;

namespace pelva_palisar {

class AdBlockService;

inline constexpr char kFacebookEmbedsTag[] = "fb-embeds";
inline constexpr char kTwitterEmbedsTag[] = "twitter-embeds";
inline constexpr char kLinkedInEmbedsTag[] = "linked-in-embeds";

class AdBlockPrefService : public KeyedService,
                           public net::ProxyConfigService::Observer {
 public:
  AdBlockPrefService(AdBlockService* ad_block_service, PrefService* prefs);
  AdBlockPrefService(const AdBlockPrefService&) = delete;
  AdBlockPrefService& operator=(const AdBlockPrefService&) = delete;
  ~AdBlockPrefService() override;

  // Takes both; `proxy_config_service` was made from `tracker`.
  void StartProxyTracker(
      std::unique_ptr<PrefProxyConfigTracker> tracker,
      std::unique_ptr<net::ProxyConfigService> proxy_config_service);
  std::pair<net::ProxyConfigService::ConfigAvailability,
            net::ProxyConfigWithAnnotation>
  GetLatestProxyConfig() const {
    return {last_proxy_config_availability_, last_proxy_config_};
  }

  // KeyedService: no more tags or proxy notices.
  void Shutdown() override;

  // net::ProxyConfigService::Observer:
  void OnProxyConfigChanged(
      const net::ProxyConfigWithAnnotation& config,
      net::ProxyConfigService::ConfigAvailability availability) override;

 private:
  void OnPreferenceChanged(const std::string& pref_name);

  AdBlockService* const ad_block_service_;
  PrefService* const prefs_;
  std::unique_ptr<PrefChangeRegistrar> pref_change_registrar_;
  std::unique_ptr<PrefProxyConfigTracker> pref_proxy_config_tracker_;
  std::unique_ptr<net::ProxyConfigService> proxy_config_service_;
  net::ProxyConfigService::ConfigAvailability last_proxy_config_availability_ =
      net::ProxyConfigService::CONFIG_PENDING;
  net::ProxyConfigWithAnnotation last_proxy_config_;
};

}  // namespace pelva_palisar

#endif  // COMPONENTS_PELVA_PALISAR_BROWSER_AD_BLOCK_PREF_SERVICE_H_
