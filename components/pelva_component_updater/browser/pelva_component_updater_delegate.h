// The adapter through which the system's components reach the platform's
// component updater: the update service, local state and the application
// locale (all owned elsewhere, all outliving it), and one background
// sequence for the components' blocking file work.
//
//   ComponentUpdaterDelegate delegate(cus, local_state, locale);
//   LocalDataFilesService service(&delegate);
//
// Threading: the UI thread.

#ifndef COMPONENTS_PELVA_COMPONENT_UPDATER_BROWSER_PELVA_COMPONENT_UPDATER_DELEGATE_H_
#define COMPONENTS_PELVA_COMPONENT_UPDATER_BROWSER_PELVA_COMPONENT_UPDATER_DELEGATE_H_

#include <string>

#include "components/pelva_component_updater/browser/pelva_component.h"

class PrefService;

namespace component_updater {
class ComponentUpdateService;
}

namespace pelva_component_updater {

class ComponentUpdaterDelegate : public PelvaComponent::Delegate {
 public:
  ComponentUpdaterDelegate(component_updater::ComponentUpdateService* cus,
                           PrefService* local_state,
                           const std::string& locale);
  ComponentUpdaterDelegate(const ComponentUpdaterDelegate&) = delete;
  ComponentUpdaterDelegate& operator=(const ComponentUpdaterDelegate&) = delete;
  ~ComponentUpdaterDelegate() override;

  // PelvaComponent::Delegate:
  void Register(const std::string& component_name,
                const std::string& component_base64_public_key,
                base::OnceClosure registered_callback,
                ReadyCallback ready_callback) override;
  bool Unregister(const std::string& component_id) override;
  void OnDemandUpdate(const std::string& component_id) override;
  void AddObserver(PelvaComponent::ComponentObserver* observer) override;
  void RemoveObserver(PelvaComponent::ComponentObserver* observer) override;
  scoped_refptr<base::SequencedTaskRunner> GetTaskRunner() override;
  const std::string& locale() const override;
  PrefService* local_state() override;

  component_updater::ComponentUpdateService* update_service() const {
    return cus_;
  }

 private:
  component_updater::ComponentUpdateService* const cus_;
  PrefService* const local_state_;
  const std::string locale_;
  const scoped_refptr<base::SequencedTaskRunner> task_runner_;
};

}  // namespace pelva_component_updater

#endif  // COMPONENTS_PELVA_COMPONENT_UPDATER_BROWSER_PELVA_COMPONENT_UPDATER_DELEGATE_H_
