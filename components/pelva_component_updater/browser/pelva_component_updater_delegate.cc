/*
 * Forwards component registration, removal, on-demand updates and observer changes to the
 * platform's update service, keeping no record of the components itself. Registration goes through
 * RegisterPelvaComponent, while on-demand requests go through the process-wide holder instead of
 * the stored service, so they depend on that holder having been filled first. The remaining calls
 * hand out what the constructor stored.
 */
#include "components/pelva_component_updater/browser/pelva_component_updater_delegate.h"

#include <utility>

#include "base/task/thread_pool.h"
#include "components/component_updater/component_updater_service.h"
#include "components/pelva_component_updater/browser/pelva_on_demand_updater.h"

namespace pelva_component_updater {

// The runner is sequenced, so file tasks posted to it run one at a time in posting order, and
// MayBlock permits them to wait on disk.
ComponentUpdaterDelegate::ComponentUpdaterDelegate(
    component_updater::ComponentUpdateService* cus,
    PrefService* local_state,
    const std::string& locale)
    : cus_(cus),
      local_state_(local_state),
      locale_(locale),
      task_runner_(base::ThreadPool::CreateSequencedTaskRunner(
          {base::MayBlock(), base::TaskPriority::USER_VISIBLE})) {}

ComponentUpdaterDelegate::~ComponentUpdaterDelegate() = default;

void ComponentUpdaterDelegate::Register(
    const std::string& component_name,
    const std::string& component_base64_public_key,
    base::OnceClosure registered_callback,
    ReadyCallback ready_callback) {
  RegisterPelvaComponent(cus_, component_name, component_base64_public_key,
                         std::move(registered_callback),
                         std::move(ready_callback));
}

bool ComponentUpdaterDelegate::Unregister(const std::string& component_id) {
  // The service's own answer is passed back, so the caller sees whether the removal was accepted.
  return cus_->UnregisterComponent(component_id);
}

void ComponentUpdaterDelegate::OnDemandUpdate(
    const std::string& component_id) {
  GetOnDemandUpdateService()->OnDemandUpdate(component_id);
}

void ComponentUpdaterDelegate::AddObserver(
    PelvaComponent::ComponentObserver* observer) {
  cus_->AddObserver(observer);
}

void ComponentUpdaterDelegate::RemoveObserver(
    PelvaComponent::ComponentObserver* observer) {
  cus_->RemoveObserver(observer);
}

scoped_refptr<base::SequencedTaskRunner>
ComponentUpdaterDelegate::GetTaskRunner() {
  return task_runner_;
}

const std::string& ComponentUpdaterDelegate::locale() const {
  return locale_;
}

PrefService* ComponentUpdaterDelegate::local_state() {
  return local_state_;
}

}  // namespace pelva_component_updater
