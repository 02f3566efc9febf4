// The browser's component update service: components register with it
// (with their installer), it checks them periodically and on demand through
// the update client, and it tells observers about update events.
//
//   std::unique_ptr<ComponentUpdateService> cus =
//       ComponentUpdateServiceFactory(config);
//   cus->RegisterComponent(registration);
//   cus->GetOnDemandUpdater().OnDemandUpdate(id, Priority::FOREGROUND, {});
//
// Threading: the browser's main sequence; callbacks are posted to it.

#ifndef STANDIN_COMPONENTS_COMPONENT_UPDATER_COMPONENT_UPDATER_SERVICE_H_
#define STANDIN_COMPONENTS_COMPONENT_UPDATER_COMPONENT_UPDATER_SERVICE_H_

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/functional/callback.h"
#include "base/memory/scoped_refptr.h"
#include "base/memory/weak_ptr.h"
#include "base/version.h"
#include "components/update_client/update_client.h"

namespace update_client {
class Configurator;
class CrxInstaller;
}  // namespace update_client

namespace component_updater {

using Callback = update_client::UpdateClient::Callback;

// What a component tells the service when it registers.
struct ComponentRegistration {
  ComponentRegistration();
  ComponentRegistration(const ComponentRegistration&);
  ComponentRegistration& operator=(const ComponentRegistration&);
  ~ComponentRegistration();

  std::string app_id;
  std::string name;
  std::vector<uint8_t> public_key_hash;
  base::Version version;
  std::string fingerprint;
  scoped_refptr<update_client::CrxInstaller> installer;
};

class OnDemandUpdater {
 public:
  enum class Priority { BACKGROUND = 0, FOREGROUND = 1 };

  OnDemandUpdater(const OnDemandUpdater&) = delete;
  OnDemandUpdater& operator=(const OnDemandUpdater&) = delete;
  virtual ~OnDemandUpdater() = default;

  // One update of all `ids` together. An id that is not registered gets
  // INVALID_ARGUMENT (posted) and no update starts for any of them.
  virtual void OnDemandUpdate(const std::vector<std::string>& ids,
                              Priority priority,
                              Callback callback) = 0;
  // An update of one registered component; INVALID_ARGUMENT (posted) for an
  // unknown id.
  virtual void OnDemandUpdate(const std::string& id,
                              Priority priority,
                              Callback callback) = 0;

 protected:
  OnDemandUpdater() = default;
};

class ComponentUpdateService {
 public:
  using Observer = update_client::UpdateClient::Observer;

  ComponentUpdateService(const ComponentUpdateService&) = delete;
  ComponentUpdateService& operator=(const ComponentUpdateService&) = delete;
  virtual ~ComponentUpdateService() = default;

  virtual void AddObserver(Observer* observer) = 0;
  virtual void RemoveObserver(Observer* observer) = 0;

  // False when the id is registered already or the data is incomplete.
  virtual bool RegisterComponent(const ComponentRegistration& component) = 0;
  // False when the id is not registered.
  virtual bool UnregisterComponent(const std::string& id) = 0;
  virtual std::vector<std::string> GetComponentIDs() const = 0;
  // The registration data of `id`; none when it is not registered.
  virtual std::optional<ComponentRegistration> GetComponent(
      const std::string& id) const = 0;

  virtual OnDemandUpdater& GetOnDemandUpdater() = 0;

  // For work that hops threads and finishes after the service may be gone.
  base::WeakPtr<ComponentUpdateService> GetWeakPtr() {
    return weak_factory_.GetWeakPtr();
  }

 protected:
  ComponentUpdateService() = default;

 private:
  base::WeakPtrFactory<ComponentUpdateService> weak_factory_{this};
};

// The browser's service over the update client of `config`. Periodic checks
// of every registered component start the configuration's initial delay
// after the first registration and repeat at its next-check delay.
std::unique_ptr<ComponentUpdateService> ComponentUpdateServiceFactory(
    scoped_refptr<update_client::Configurator> config);

}  // namespace component_updater

#endif  // STANDIN_COMPONENTS_COMPONENT_UPDATER_COMPONENT_UPDATER_SERVICE_H_
