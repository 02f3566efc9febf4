// The base of every service that owns one of the system's components: it
// registers the component, asks for an update as soon as the registration
// is in, and hands each ready version to the subclass.
//
//   class MyService : public PelvaComponent {
//     void OnComponentReady(const std::string& id, const base::FilePath& dir,
//                           const std::string& manifest) override;
//   };
//   service.Register("My Component", kMyId, kMyBase64Key);
//
// Threading: the browser's main sequence. The delegate outlives the
// component; a ready version that arrives after the component is gone is
// dropped.

#ifndef COMPONENTS_PELVA_COMPONENT_UPDATER_BROWSER_PELVA_COMPONENT_H_
#define COMPONENTS_PELVA_COMPONENT_UPDATER_BROWSER_PELVA_COMPONENT_H_

#include <string>

#include "base/files/file_path.h"
#include "base/functional/callback.h"
#include "base/memory/scoped_refptr.h"
#include "base/memory/weak_ptr.h"
#include "base/task/sequenced_task_runner.h"
#include "components/component_updater/component_updater_service.h"
#include "components/pelva_component_updater/browser/pelva_component_installer.h"

class PrefService;

namespace pelva_component_updater {

class PelvaComponent {
 public:
  using ComponentObserver = component_updater::ComponentUpdateService::Observer;

  // The component's way to the updater; ComponentUpdaterDelegate is the one.
  class Delegate {
   public:
    virtual ~Delegate() = default;
    virtual void Register(const std::string& component_name,
                          const std::string& component_base64_public_key,
                          base::OnceClosure registered_callback,
                          ReadyCallback ready_callback) = 0;
    virtual bool Unregister(const std::string& component_id) = 0;
    virtual void OnDemandUpdate(const std::string& component_id) = 0;
    virtual void AddObserver(ComponentObserver* observer) = 0;
    virtual void RemoveObserver(ComponentObserver* observer) = 0;
    virtual scoped_refptr<base::SequencedTaskRunner> GetTaskRunner() = 0;
    virtual const std::string& locale() const = 0;
    virtual PrefService* local_state() = 0;
  };

  // `delegate` may be null in tests of a subclass that deliver versions
  // themselves; Register() then only records the component.
  explicit PelvaComponent(Delegate* delegate);
  PelvaComponent(const PelvaComponent&) = delete;
  PelvaComponent& operator=(const PelvaComponent&) = delete;
  virtual ~PelvaComponent();

  // A ready version: called at registration when one is installed and
  // after every installed update.
  virtual void OnComponentReady(const std::string& component_id,
                                const base::FilePath& install_dir,
                                const std::string& manifest) = 0;

 protected:
  void Register(const std::string& component_name,
                const std::string& component_id,
                const std::string& component_base64_public_key);

  Delegate* delegate() const { return delegate_; }
  const std::string& component_id() const { return component_id_; }

 private:
  static void OnComponentRegistered(const std::string& component_id);
  void OnComponentReadyInternal(const std::string& component_id,
                                const base::FilePath& install_dir,
                                const std::string& manifest);

  std::string component_name_;
  std::string component_id_;
  std::string component_base64_public_key_;
  Delegate* const delegate_;
  base::WeakPtrFactory<PelvaComponent> weak_factory_{this};
};

}  // namespace pelva_component_updater

#endif  // COMPONENTS_PELVA_COMPONENT_UPDATER_BROWSER_PELVA_COMPONENT_H_
