// The component update service's implementation; see
// component_updater_service.h.
//
// Threading: the sequence it was created on.

#ifndef STANDIN_COMPONENTS_COMPONENT_UPDATER_CRX_UPDATE_SERVICE_H_
#define STANDIN_COMPONENTS_COMPONENT_UPDATER_CRX_UPDATE_SERVICE_H_

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/memory/weak_ptr.h"
#include "base/time/time.h"
#include "base/timer/timer.h"
#include "components/component_updater/component_updater_service.h"

namespace component_updater {

// Keeps the registered components and supplies their data to the update client that checks and
// installs them. A registration is spread over ids_ and components_, so adding or removing one has
// to change both. The class is also an OnDemandUpdater, which lets one object serve as both
// interfaces over the same registrations.
class CrxUpdateService : public ComponentUpdateService,
                         public OnDemandUpdater {
 public:
  CrxUpdateService(scoped_refptr<update_client::Configurator> config,
                   scoped_refptr<update_client::UpdateClient> update_client);
  ~CrxUpdateService() override;

  // ComponentUpdateService:
  void AddObserver(Observer* observer) override;
  void RemoveObserver(Observer* observer) override;
  bool RegisterComponent(const ComponentRegistration& component) override;
  bool UnregisterComponent(const std::string& id) override;
  std::vector<std::string> GetComponentIDs() const override;
  std::optional<ComponentRegistration> GetComponent(
      const std::string& id) const override;
  OnDemandUpdater& GetOnDemandUpdater() override;

  // OnDemandUpdater:
  void OnDemandUpdate(const std::vector<std::string>& ids,
                      Priority priority,
                      Callback callback) override;
  void OnDemandUpdate(const std::string& id,
                      Priority priority,
                      Callback callback) override;

  // Borrowed: the service's own reference keeps the client alive, so a caller that may outlast the
  // service needs a reference of its own.
  update_client::UpdateClient* update_client() const {
    return update_client_.get();
  }

 private:
  // Static and given a weak pointer, so the callback it makes can outlive the service without
  // holding a dangling `this`.
  static update_client::UpdateClient::CrxDataCallback CrxDataFor(
      base::WeakPtr<CrxUpdateService> service);
  // The registration data of `ids`, in order; none for an unknown id.
  std::vector<std::optional<update_client::CrxComponent>> GetCrxComponents(
      const std::vector<std::string>& ids);
  // `callback` and `start_time` come first so that they can be bound when an update starts,
  // leaving `error` to be supplied at its end.
  void OnUpdateComplete(Callback callback,
                        base::TimeTicks start_time,
                        update_client::Error error);
  void CheckForUpdates();
  // An installed update becomes the registration's version.
  class VersionTracker : public update_client::UpdateClient::Observer {
   public:
    // Just stores the pointer: it is called from a member initializer, while the service is still
    // under construction.
    explicit VersionTracker(CrxUpdateService* service) : service_(service) {}
    void OnEvent(update_client::UpdateClient::Events event,
                 const std::string& id) override;

   private:
    // Not owned; the tracker is a member of the service and cannot outlive it.
    CrxUpdateService* const service_;
  };

  const scoped_refptr<update_client::Configurator> config_;
  const scoped_refptr<update_client::UpdateClient> update_client_;
  // In registration order.
  std::vector<std::string> ids_;
  // By component id. Iteration follows the ids, not registration: after "b" and then "a", ids_ is
  // {b, a} while this map yields a, b.
  std::map<std::string, ComponentRegistration> components_;
  VersionTracker version_tracker_{this};
  base::OneShotTimer timer_;
  // Last member, so destroyed first: weak pointers are invalid before the other members go.
  base::WeakPtrFactory<CrxUpdateService> weak_factory_{this};
};

}  // namespace component_updater

#endif  // STANDIN_COMPONENTS_COMPONENT_UPDATER_CRX_UPDATE_SERVICE_H_
