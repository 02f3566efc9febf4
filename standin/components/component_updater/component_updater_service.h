// The browser's component update service: components register with it, it
// tells observers about update events, and its on-demand updater asks for one
// component's update now. No check leaves the browser here: the embedder's
// components deliver their files through their own installers.
//
//   cus->AddObserver(&observer);
//   cus->GetOnDemandUpdater().OnDemandUpdate(id, Priority::FOREGROUND, cb);
//
// Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_COMPONENT_UPDATER_COMPONENT_UPDATER_SERVICE_H_
#define STANDIN_COMPONENTS_COMPONENT_UPDATER_COMPONENT_UPDATER_SERVICE_H_

#include <string>
#include <vector>

#include "base/functional/callback.h"
#include "base/observer_list.h"

namespace component_updater {

class OnDemandUpdater {
 public:
  enum class Priority { BACKGROUND = 0, FOREGROUND = 1 };

  OnDemandUpdater();
  OnDemandUpdater(const OnDemandUpdater&) = delete;
  OnDemandUpdater& operator=(const OnDemandUpdater&) = delete;
  virtual ~OnDemandUpdater();

  // Runs `callback` (if any) with 0, the update-client's "no error", once
  // the request is queued; the ids asked for are kept in order.
  virtual void OnDemandUpdate(const std::string& id,
                              Priority priority,
                              base::OnceCallback<void(int)> callback);

  const std::vector<std::string>& requested_ids() const {
    return requested_ids_;
  }

 private:
  std::vector<std::string> requested_ids_;
};

class ComponentUpdateService {
 public:
  class Observer : public base::CheckedObserver {
   public:
    // `event` is the update client's event number; `id` the component's.
    virtual void OnEvent(int event, const std::string& id) = 0;
  };

  ComponentUpdateService();
  ComponentUpdateService(const ComponentUpdateService&) = delete;
  ComponentUpdateService& operator=(const ComponentUpdateService&) = delete;
  virtual ~ComponentUpdateService();

  void AddObserver(Observer* observer);
  void RemoveObserver(Observer* observer);
  // Tells every observer.
  void NotifyObservers(int event, const std::string& id);

  // Registers a component by id; false when it was registered already.
  bool RegisterComponent(const std::string& id);
  std::vector<std::string> GetComponentIDs() const;

  OnDemandUpdater& GetOnDemandUpdater();

 private:
  base::ObserverList<Observer> observers_;
  std::vector<std::string> component_ids_;
  OnDemandUpdater on_demand_updater_;
};

}  // namespace component_updater

#endif  // STANDIN_COMPONENTS_COMPONENT_UPDATER_COMPONENT_UPDATER_SERVICE_H_
