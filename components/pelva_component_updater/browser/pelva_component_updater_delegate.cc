#include "components/pelva_component_updater/browser/pelva_component_updater_delegate.h"

#include "components/component_updater/component_updater_service.h"

namespace pelva_component_updater {

ComponentUpdaterDelegate::ComponentUpdaterDelegate(
    component_updater::ComponentUpdateService* cus,
    PrefService* local_state,
    const std::string& locale)
    : cus_(cus), local_state_(local_state), locale_(locale) {}

ComponentUpdaterDelegate::~ComponentUpdaterDelegate() = default;

void ComponentUpdaterDelegate::Register(const std::string& component_id) {
  cus_->RegisterComponent(component_id);
}

}  // namespace pelva_component_updater
