/*
 * Keeps one raw updater pointer for the process and turns each request into a foreground update
 * with an empty completion, so callers get no result back.
 */
#include "components/pelva_component_updater/browser/pelva_on_demand_updater.h"

#include "base/check.h"
#include "base/logging.h"
#include "base/no_destructor.h"
#include "components/component_updater/component_updater_service.h"

namespace pelva_component_updater {

void OnDemandUpdateServiceHolder::SetOnDemandUpdateService(
    component_updater::OnDemandUpdater* updater) {
  // Null stops the process here; emptying the holder goes through ClearOnDemandUpdateService.
  CHECK(updater);
  updater_ = updater;
}

void OnDemandUpdateServiceHolder::OnDemandUpdate(
    const std::string& component_id) {
  if (!updater_) {
    LOG(ERROR) << "On-demand update of " << component_id
               << " dropped: the update service is not set yet";
    return;
  }
  updater_->OnDemandUpdate(
      component_id, component_updater::OnDemandUpdater::Priority::FOREGROUND,
      component_updater::Callback());
}

OnDemandUpdateServiceHolder* GetOnDemandUpdateService() {
  // Built on the first call and never destroyed, so the returned pointer stays valid through
  // shutdown.
  static base::NoDestructor<OnDemandUpdateServiceHolder> holder;
  return holder.get();
}

}  // namespace pelva_component_updater
