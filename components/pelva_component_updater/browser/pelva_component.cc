/*
 * Carries a component from registration to delivery. Register() stores the identity and gives the
 * delegate two callbacks: one asks for an on-demand update once the registration is in, the other
 * forwards each ready version to the subclass. The first is static and holds only the id, so it
 * can still run after this object is destroyed; the second is bound to a weak pointer and does
 * nothing by then.
 */
#include "components/pelva_component_updater/browser/pelva_component.h"

#include <utility>

#include "base/functional/bind.h"
#include "base/logging.h"
#include "components/pelva_component_updater/browser/pelva_on_demand_updater.h"

namespace pelva_component_updater {

PelvaComponent::PelvaComponent(Delegate* delegate) : delegate_(delegate) {}

PelvaComponent::~PelvaComponent() = default;

void PelvaComponent::Register(const std::string& component_name,
                              const std::string& component_id,
                              const std::string& component_base64_public_key) {
  VLOG(2) << "register component: " << component_id;
  component_name_ = component_name;
  component_id_ = component_id;
  component_base64_public_key_ = component_base64_public_key;
  // Without a delegate there is no registration and so no update request; versions then arrive
  // only through direct calls to OnComponentReady().
  if (!delegate_) {
    return;
  }
  base::OnceClosure registered_callback =
      base::BindOnce(&PelvaComponent::OnComponentRegistered, component_id);
  ReadyCallback ready_callback = base::BindRepeating(
      &PelvaComponent::OnComponentReadyInternal, weak_factory_.GetWeakPtr(),
      component_id);
  delegate_->Register(component_name_, component_base64_public_key_,
                      std::move(registered_callback),
                      std::move(ready_callback));
}

// static
void PelvaComponent::OnComponentRegistered(const std::string& component_id) {
  VLOG(2) << "component registered: " << component_id;
  GetOnDemandUpdateService()->OnDemandUpdate(component_id);
}

void PelvaComponent::OnComponentReadyInternal(
    const std::string& component_id,
    const base::FilePath& install_dir,
    const std::string& manifest) {
  VLOG(2) << "component ready: " << component_id;
  OnComponentReady(component_id, install_dir, manifest);
}

}  // namespace pelva_component_updater
