// The preference-based proxy tracker of a profile or of local state: it
// reads the "proxy" dictionary, follows its changes, and tells the tracking
// services it made.
//
//   PrefProxyConfigTrackerImpl tracker(prefs, task_runner);
//   std::unique_ptr<net::ProxyConfigService> service =
//       tracker.CreateTrackingProxyConfigService(nullptr);
//   ...
//   tracker.DetachFromPrefService();  // before `prefs` goes
//
// Threading: the UI thread.

#ifndef COMPONENTS_PROXY_CONFIG_PREF_PROXY_CONFIG_TRACKER_IMPL_H_
#define COMPONENTS_PROXY_CONFIG_PREF_PROXY_CONFIG_TRACKER_IMPL_H_

#include <memory>

#include "base/memory/scoped_refptr.h"
#include "base/observer_list.h"
#include "base/task/single_thread_task_runner.h"
#include "base/values.h"
#include "components/prefs/pref_change_registrar.h"
#include "components/proxy_config/pref_proxy_config_tracker.h"

class PrefRegistrySimple;
class PrefService;

class PrefProxyConfigTrackerImpl : public PrefProxyConfigTracker {
 public:
  // `prefs` outlives the tracker or its DetachFromPrefService().
  PrefProxyConfigTrackerImpl(
      PrefService* prefs,
      scoped_refptr<base::SingleThreadTaskRunner> task_runner);
  PrefProxyConfigTrackerImpl(const PrefProxyConfigTrackerImpl&) = delete;
  PrefProxyConfigTrackerImpl& operator=(const PrefProxyConfigTrackerImpl&) =
      delete;
  ~PrefProxyConfigTrackerImpl() override;

  static void RegisterProfilePrefs(PrefRegistrySimple* registry);

  // The configuration `dict` describes; CONFIG_UNSET for no mode or
  // "system", and for a dictionary that does not describe one.
  static net::ProxyConfigService::ConfigAvailability ReadPrefConfig(
      const base::Value::Dict& dict,
      net::ProxyConfigWithAnnotation* config);

  // PrefProxyConfigTracker:
  std::unique_ptr<net::ProxyConfigService> CreateTrackingProxyConfigService(
      std::unique_ptr<net::ProxyConfigService> base_service) override;
  void DetachFromPrefService() override;

  // For the tracking services.
  class TrackingService;
  net::ProxyConfigService::ConfigAvailability pref_availability() const {
    return pref_availability_;
  }
  const net::ProxyConfigWithAnnotation& pref_config() const {
    return pref_config_;
  }

 private:
  void OnProxyPrefChanged();

  PrefService* prefs_;
  const scoped_refptr<base::SingleThreadTaskRunner> task_runner_;
  PrefChangeRegistrar registrar_;
  net::ProxyConfigService::ConfigAvailability pref_availability_ =
      net::ProxyConfigService::CONFIG_UNSET;
  net::ProxyConfigWithAnnotation pref_config_;
  base::ObserverList<TrackingService>::Unchecked services_;
};

#endif  // COMPONENTS_PROXY_CONFIG_PREF_PROXY_CONFIG_TRACKER_IMPL_H_
