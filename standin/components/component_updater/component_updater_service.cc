#include "components/component_updater/component_updater_service.h"

#include <algorithm>
#include <utility>

namespace component_updater {

OnDemandUpdater::OnDemandUpdater() = default;

OnDemandUpdater::~OnDemandUpdater() = default;

void OnDemandUpdater::OnDemandUpdate(const std::string& id,
                                     Priority priority,
                                     base::OnceCallback<void(int)> callback) {
  requested_ids_.push_back(id);
  if (callback) {
    std::move(callback).Run(0);
  }
}

ComponentUpdateService::ComponentUpdateService() = default;

ComponentUpdateService::~ComponentUpdateService() = default;

void ComponentUpdateService::AddObserver(Observer* observer) {
  observers_.AddObserver(observer);
}

void ComponentUpdateService::RemoveObserver(Observer* observer) {
  observers_.RemoveObserver(observer);
}

void ComponentUpdateService::NotifyObservers(int event, const std::string& id) {
  for (Observer& observer : observers_) {
    observer.OnEvent(event, id);
  }
}

bool ComponentUpdateService::RegisterComponent(const std::string& id) {
  if (std::find(component_ids_.begin(), component_ids_.end(), id) !=
      component_ids_.end()) {
    return false;
  }
  component_ids_.push_back(id);
  return true;
}

std::vector<std::string> ComponentUpdateService::GetComponentIDs() const {
  return component_ids_;
}

OnDemandUpdater& ComponentUpdateService::GetOnDemandUpdater() {
  return on_demand_updater_;
}

}  // namespace component_updater
