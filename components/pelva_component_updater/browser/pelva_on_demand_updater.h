// The process-wide holder of the platform's on-demand updater, through which
// the system's components ask for an update now. Empty until the main parts
// hand the updater over, once, before any component registers.
//
//   GetOnDemandUpdateService()->SetOnDemandUpdateService(
//       &cus->GetOnDemandUpdater());
//   GetOnDemandUpdateService()->OnDemandUpdate(component_id);
//
// Threading: the UI thread.

#ifndef COMPONENTS_PELVA_COMPONENT_UPDATER_BROWSER_PELVA_ON_DEMAND_UPDATER_H_
#define COMPONENTS_PELVA_COMPONENT_UPDATER_BROWSER_PELVA_ON_DEMAND_UPDATER_H_

#include <string>

namespace component_updater {
class OnDemandUpdater;
}

namespace pelva_component_updater {

class OnDemandUpdateServiceHolder {
 public:
  // REQUIRES: `updater` is not null; it outlives its use here.
  void SetOnDemandUpdateService(component_updater::OnDemandUpdater* updater);
  // Forgets the updater, for an owner that goes before the holder (tests
  // that build and destroy several browser processes).
  void ClearOnDemandUpdateService() { updater_ = nullptr; }
  // Null until set.
  component_updater::OnDemandUpdater* on_demand_updater() const {
    return updater_;
  }

  // A foreground update of one component without a completion. Before the
  // updater is set the request is logged and dropped.
  void OnDemandUpdate(const std::string& component_id);

 private:
  component_updater::OnDemandUpdater* updater_ = nullptr;
};

OnDemandUpdateServiceHolder* GetOnDemandUpdateService();

}  // namespace pelva_component_updater

#endif  // COMPONENTS_PELVA_COMPONENT_UPDATER_BROWSER_PELVA_ON_DEMAND_UPDATER_H_
