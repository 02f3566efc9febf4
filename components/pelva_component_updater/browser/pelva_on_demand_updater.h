// The process-wide holder of the platform's on-demand updater, through which
// the system's components ask for an update now. Empty until the main parts
// hand the updater over, before the main loop runs.
//
//   GetOnDemandUpdateService()->SetOnDemandUpdateService(
//       &cus->GetOnDemandUpdater());
//
// Threading: the UI thread.

#ifndef COMPONENTS_PELVA_COMPONENT_UPDATER_BROWSER_PELVA_ON_DEMAND_UPDATER_H_
#define COMPONENTS_PELVA_COMPONENT_UPDATER_BROWSER_PELVA_ON_DEMAND_UPDATER_H_

namespace component_updater {
class OnDemandUpdater;
}

namespace pelva_component_updater {

class OnDemandUpdateServiceHolder {
 public:
  // REQUIRES: `updater` is not null; it outlives its use here.
  void SetOnDemandUpdateService(component_updater::OnDemandUpdater* updater);
  // Null until set.
  component_updater::OnDemandUpdater* on_demand_updater() const {
    return updater_;
  }

 private:
  component_updater::OnDemandUpdater* updater_ = nullptr;
};

OnDemandUpdateServiceHolder* GetOnDemandUpdateService();

}  // namespace pelva_component_updater

#endif  // COMPONENTS_PELVA_COMPONENT_UPDATER_BROWSER_PELVA_ON_DEMAND_UPDATER_H_
