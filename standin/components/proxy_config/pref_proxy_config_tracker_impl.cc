/*
 * Turns the proxy dictionary of the preferences into a network proxy configuration and serves it
 * through services that fall back to another source. The tracker caches the last configuration
 * read and its availability; each tracking service reads that cache when asked, so the cache has
 * to be current before services are told of a change. A service listens to both the tracker and
 * its base service, and passes on a change from either as its own current answer.
 */
#include "components/proxy_config/pref_proxy_config_tracker_impl.h"

#include <string>
#include <utility>
#include <vector>

#include "base/functional/bind.h"
#include "components/prefs/pref_registry_simple.h"
#include "components/prefs/pref_service.h"
#include "components/proxy_config/proxy_config_pref_names.h"

namespace {

constexpr char kPrefAnnotation[] =
    "The proxy settings of the user's preferences.";

// The configuration without a proxy: the stand-in system has none.
class NoSystemProxyConfigService : public net::ProxyConfigService {
 public:
  // The answer here is constant, so there is no change to report and observers need not be kept.
  void AddObserver(Observer* observer) override {}
  void RemoveObserver(Observer* observer) override {}
  ConfigAvailability GetLatestProxyConfig(
      net::ProxyConfigWithAnnotation* config) override {
    // `config` is left as the caller passed it.
    return CONFIG_UNSET;
  }
};

}  // namespace


// Answers with the tracker's preference while it has one, else with the
// base service's configuration.
class PrefProxyConfigTrackerImpl::TrackingService
    : public net::ProxyConfigService,
      public net::ProxyConfigService::Observer {
 public:
  // Joins two lists: the tracker's, to hear of preference changes, and the base service's, to hear
  // of changes in the fallback. The destructor leaves both.
  TrackingService(PrefProxyConfigTrackerImpl* tracker,
                  std::unique_ptr<net::ProxyConfigService> base_service)
      : tracker_(tracker), base_service_(std::move(base_service)) {
    tracker_->services_.AddObserver(this);
    base_service_->AddObserver(this);
  }
  ~TrackingService() override {
    base_service_->RemoveObserver(this);
    // Null once the tracker has been destroyed, and its list of services with it, so there is
    // nothing left to leave.
    if (tracker_) {
      tracker_->services_.RemoveObserver(this);
    }
  }

  // From here on the base service alone answers. Observers are not told of the switch.
  void OnTrackerGone() { tracker_ = nullptr; }
  void OnPrefChanged() { Notify(); }

  // net::ProxyConfigService:
  void AddObserver(net::ProxyConfigService::Observer* observer) override {
    observers_.AddObserver(observer);
  }
  void RemoveObserver(net::ProxyConfigService::Observer* observer) override {
    observers_.RemoveObserver(observer);
  }
  ConfigAvailability GetLatestProxyConfig(
      net::ProxyConfigWithAnnotation* config) override {
    // A preference that is unset, or that could not be read as a configuration, falls through to
    // the base service.
    if (tracker_ && tracker_->pref_availability() == CONFIG_VALID) {
      *config = tracker_->pref_config();
      return CONFIG_VALID;
    }
    return base_service_->GetLatestProxyConfig(config);
  }

  // net::ProxyConfigService::Observer:
  void OnProxyConfigChanged(const net::ProxyConfigWithAnnotation& config,
                            ConfigAvailability availability) override {
    // The arguments are set aside because a valid preference overrides the base service. Notify()
    // works out the effective answer again, so observers may hear the same configuration twice.
    Notify();
  }

 private:
  void Notify() {
    net::ProxyConfigWithAnnotation config;
    // Asked once, before the loop, so that each observer gets the same answer.
    const ConfigAvailability availability = GetLatestProxyConfig(&config);
    for (net::ProxyConfigService::Observer& observer : observers_) {
      observer.OnProxyConfigChanged(config, availability);
    }
  }

  PrefProxyConfigTrackerImpl* tracker_;
  const std::unique_ptr<net::ProxyConfigService> base_service_;
  base::ObserverList<net::ProxyConfigService::Observer>::Unchecked observers_;
};

PrefProxyConfigTrackerImpl::PrefProxyConfigTrackerImpl(
    PrefService* prefs,
    scoped_refptr<base::SingleThreadTaskRunner> task_runner)
    : prefs_(prefs), task_runner_(std::move(task_runner)) {
  registrar_.Init(prefs_);
  // base::Unretained is enough because the destructor clears the registrar before the tracker
  // goes.
  registrar_.Add(proxy_config::prefs::kProxy,
                 base::BindRepeating(
                     &PrefProxyConfigTrackerImpl::OnProxyPrefChanged,
                     base::Unretained(this)));
  // Fills the cache without telling anyone, as no service can have been made yet.
  pref_availability_ = ReadPrefConfig(
      prefs_->GetDict(proxy_config::prefs::kProxy), &pref_config_);
}

PrefProxyConfigTrackerImpl::~PrefProxyConfigTrackerImpl() {
  // Detaching comes first, so no preference callback can arrive while the services are being cut
  // loose.
  DetachFromPrefService();
  for (TrackingService& service : services_) {
    service.OnTrackerGone();
  }
}

// static
void PrefProxyConfigTrackerImpl::RegisterProfilePrefs(
    PrefRegistrySimple* registry) {
  registry->RegisterDictionaryPref(proxy_config::prefs::kProxy);
}

// static
net::ProxyConfigService::ConfigAvailability
PrefProxyConfigTrackerImpl::ReadPrefConfig(
    const base::Value::Dict& dict,
    net::ProxyConfigWithAnnotation* config) {
  // Null both when "mode" is missing and when it is not a string. `config` is written only on the
  // path that returns CONFIG_VALID.
  const std::string* mode = dict.FindString("mode");
  if (!mode || *mode == "system") {
    return net::ProxyConfigService::CONFIG_UNSET;
  }
  net::ProxyConfig value;
  if (*mode == "direct") {
    value = net::ProxyConfig::CreateDirect();
  } else if (*mode == "auto_detect") {
    value = net::ProxyConfig::CreateAutoDetect();
  } else if (*mode == "pac_script") {
    const std::string* pac_url = dict.FindString("pac_url");
    // A script mode without a usable address counts as unset: {"mode": "pac_script"} alone leaves
    // the decision to the base service.
    if (!pac_url || !GURL(*pac_url).is_valid()) {
      return net::ProxyConfigService::CONFIG_UNSET;
    }
    value = net::ProxyConfig::CreateFromCustomPacURL(GURL(*pac_url));
    value.set_pac_mandatory(dict.FindBool("pac_mandatory").value_or(false));
  } else if (*mode == "fixed_servers") {
    const std::string* server = dict.FindString("server");
    if (!server) {
      return net::ProxyConfigService::CONFIG_UNSET;
    }
    value.proxy_rules().ParseFromString(*server);
  } else {
    return net::ProxyConfigService::CONFIG_UNSET;
  }
  *config = net::ProxyConfigWithAnnotation(value, kPrefAnnotation);
  return net::ProxyConfigService::CONFIG_VALID;
}

std::unique_ptr<net::ProxyConfigService>
PrefProxyConfigTrackerImpl::CreateTrackingProxyConfigService(
    std::unique_ptr<net::ProxyConfigService> base_service) {
  // TrackingService calls its base service without a null check, so it must be given one.
  if (!base_service) {
    base_service = std::make_unique<NoSystemProxyConfigService>();
  }
  return std::make_unique<TrackingService>(this, std::move(base_service));
}

// The cached configuration stays, so existing services go on answering with the last value read.
// Calling this again does no harm, which the destructor relies on.
void PrefProxyConfigTrackerImpl::DetachFromPrefService() {
  registrar_.RemoveAll();
  prefs_ = nullptr;
}

void PrefProxyConfigTrackerImpl::OnProxyPrefChanged() {
  // ReadPrefConfig() leaves its output alone when the result is unset, so without this reset the
  // previous configuration would linger in the cache.
  pref_config_ = net::ProxyConfigWithAnnotation();
  pref_availability_ = ReadPrefConfig(
      prefs_->GetDict(proxy_config::prefs::kProxy), &pref_config_);
  // Runs after the cache is updated, because each service reads it back while notifying its
  // observers.
  for (TrackingService& service : services_) {
    service.OnPrefChanged();
  }
}
