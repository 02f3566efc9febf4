#include "components/pelva_component_updater/browser/pelva_on_demand_updater.h"

#include "base/check.h"
#include "base/no_destructor.h"

namespace pelva_component_updater {

void OnDemandUpdateServiceHolder::SetOnDemandUpdateService(
    component_updater::OnDemandUpdater* updater) {
  CHECK(updater);
  updater_ = updater;
}

OnDemandUpdateServiceHolder* GetOnDemandUpdateService() {
  static base::NoDestructor<OnDemandUpdateServiceHolder> holder;
  return holder.get();
}

}  // namespace pelva_component_updater
