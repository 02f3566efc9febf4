// The adapter through which the system's components reach the platform's
// component updater: the update service, local state and the application
// locale, all owned elsewhere.
//
//   ComponentUpdaterDelegate delegate(cus, local_state, locale);
//   LocalDataFilesService service(&delegate);
//
// Threading: the UI thread. Its three pointers outlive it.

#ifndef COMPONENTS_PELVA_COMPONENT_UPDATER_BROWSER_PELVA_COMPONENT_UPDATER_DELEGATE_H_
#define COMPONENTS_PELVA_COMPONENT_UPDATER_BROWSER_PELVA_COMPONENT_UPDATER_DELEGATE_H_

#include <string>

class PrefService;

namespace component_updater {
class ComponentUpdateService;
}

namespace pelva_component_updater {

class ComponentUpdaterDelegate {
 public:
  ComponentUpdaterDelegate(component_updater::ComponentUpdateService* cus,
                           PrefService* local_state,
                           const std::string& locale);
  ComponentUpdaterDelegate(const ComponentUpdaterDelegate&) = delete;
  ComponentUpdaterDelegate& operator=(const ComponentUpdaterDelegate&) = delete;
  ~ComponentUpdaterDelegate();

  // Registers a component with the update service once.
  void Register(const std::string& component_id);

  component_updater::ComponentUpdateService* update_service() const {
    return cus_;
  }
  PrefService* local_state() const { return local_state_; }
  const std::string& locale() const { return locale_; }

 private:
  component_updater::ComponentUpdateService* const cus_;
  PrefService* const local_state_;
  const std::string locale_;
};

}  // namespace pelva_component_updater

#endif  // COMPONENTS_PELVA_COMPONENT_UPDATER_BROWSER_PELVA_COMPONENT_UPDATER_DELEGATE_H_
