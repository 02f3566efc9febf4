/*
 * Mirrors two kinds of profile state. Embed preferences go through OnPreferenceChanged to the
 * ad-block service as tags, first for the values found at construction and then on each change.
 * The proxy configuration is cached, so that reading it needs no call to the proxy service;
 * StartProxyTracker fills the cache and OnProxyConfigChanged replaces it. Shutdown cuts both flows
 * but leaves the cached configuration readable.
 */
#include "components/pelva_palisar/browser/ad_block_pref_service.h"

#include "base/functional/bind.h"
#include "components/pelva_palisar/browser/ad_block_service.h"
#include "components/constants/pref_names.h"
#include "components/prefs/pref_service.h"

namespace pelva_palisar {

namespace {

struct EmbedPref {
  const char* pref;
  const char* tag;
};

// In this order at start. The profile's preferences register them.
constexpr EmbedPref kEmbedPrefs[] = {
    {kFBEmbedControlType, kFacebookEmbedsTag},
    {kTwitterEmbedControlType, kTwitterEmbedsTag},
    {kLinkedInEmbedControlType, kLinkedInEmbedsTag},
};

}  // namespace

AdBlockPrefService::AdBlockPrefService(AdBlockService* ad_block_service,
                                       PrefService* prefs)
    : ad_block_service_(ad_block_service),
      prefs_(prefs),
      pref_change_registrar_(std::make_unique<PrefChangeRegistrar>()) {
  pref_change_registrar_->Init(prefs_);
  for (const EmbedPref& embed : kEmbedPrefs) {
    // Unretained holds because the registrar belongs to this object and drops its callbacks when
    // it is destroyed.
    pref_change_registrar_->Add(
        embed.pref,
        base::BindRepeating(&AdBlockPrefService::OnPreferenceChanged,
                            base::Unretained(this), std::string(embed.pref)));
  }
  // The registrar reports only later changes, so the present values are applied by hand.
  for (const EmbedPref& embed : kEmbedPrefs) {
    OnPreferenceChanged(embed.pref);
  }
}

AdBlockPrefService::~AdBlockPrefService() = default;

void AdBlockPrefService::StartProxyTracker(
    std::unique_ptr<PrefProxyConfigTracker> tracker,
    std::unique_ptr<net::ProxyConfigService> proxy_config_service) {
  pref_proxy_config_tracker_ = std::move(tracker);
  proxy_config_service_ = std::move(proxy_config_service);
  // Observers hear only of changes, so the current configuration is fetched once here.
  last_proxy_config_availability_ =
      proxy_config_service_->GetLatestProxyConfig(&last_proxy_config_);
  proxy_config_service_->AddObserver(this);
}

// The config service was made from the tracker and so goes first; the tracker must be detached
// from the preferences before it is destroyed. The null checks allow a call without
// StartProxyTracker, and a second call.
void AdBlockPrefService::Shutdown() {
  pref_change_registrar_.reset();
  if (proxy_config_service_) {
    proxy_config_service_->RemoveObserver(this);
    proxy_config_service_.reset();
  }
  if (pref_proxy_config_tracker_) {
    pref_proxy_config_tracker_->DetachFromPrefService();
    pref_proxy_config_tracker_.reset();
  }
}

void AdBlockPrefService::OnProxyConfigChanged(
    const net::ProxyConfigWithAnnotation& config,
    net::ProxyConfigService::ConfigAvailability availability) {
  last_proxy_config_ = config;
  last_proxy_config_availability_ = availability;
}

void AdBlockPrefService::OnPreferenceChanged(const std::string& pref_name) {
  // The value is read afresh, as the notice carries only the name. A name outside the table
  // changes nothing.
  for (const EmbedPref& embed : kEmbedPrefs) {
    if (pref_name == embed.pref) {
      ad_block_service_->EnableTag(embed.tag, prefs_->GetBoolean(embed.pref));
      return;
    }
  }
}

}  // namespace pelva_palisar
