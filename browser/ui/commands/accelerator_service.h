// Per profile: which keyboard accelerators trigger which browser command.
// Starts from the built-in defaults merged into the user's stored
// assignment, lets the settings page assign, unassign and reset over
// commands.mojom.CommandsService, persists each change in
// "pelva.accelerators", and tells listeners (the page) and observers (the
// windows) what changed.
//
//   AcceleratorService service(prefs, std::move(defaults.defaults),
//                              std::move(defaults.system_managed));
//   service.AddObserver(&window);  // gets every command's accelerators
//
// System-managed accelerators (the main menu's key equivalents) are shown
// as unmodifiable and never taken from their own command by an assignment;
// observers never see them, since the menu handles them.
//
// Command ids from the page are checked against the command table before
// anything is looked up or stored; an id outside it is reported as a bad
// message and changes nothing.
//
// Threading: the UI thread. Neither copyable nor movable: receivers and
// remotes point at it.

#ifndef BROWSER_UI_COMMANDS_ACCELERATOR_SERVICE_H_
#define BROWSER_UI_COMMANDS_ACCELERATOR_SERVICE_H_

#include <string>
#include <vector>

#include "base/containers/flat_set.h"
#include "base/memory/raw_ptr.h"
#include "base/observer_list.h"
#include "base/observer_list_types.h"
#include "browser/ui/commands/accelerators.h"
#include "browser/ui/commands/commands.mojom.h"
#include "components/keyed_service/core/keyed_service.h"
#include "mojo/public/cpp/bindings/pending_receiver.h"
#include "mojo/public/cpp/bindings/receiver_set.h"
#include "mojo/public/cpp/bindings/remote_set.h"

class PrefService;

namespace commands {

class AcceleratorService : public mojom::CommandsService, public KeyedService {
 public:
  class Observer : public base::CheckedObserver {
   public:
    // `changed`: the changed commands (every command on AddObserver), each
    // with its accelerators that are not system-managed.
    virtual void OnAcceleratorsChanged(const CommandAccelerators& changed) = 0;
  };

  // `pref_service` outlives the service.
  AcceleratorService(PrefService* pref_service,
                     CommandAccelerators default_accelerators,
                     SystemManagedAccelerators system_managed);
  AcceleratorService(const AcceleratorService&) = delete;
  AcceleratorService& operator=(const AcceleratorService&) = delete;
  ~AcceleratorService() override;

  void BindInterface(mojo::PendingReceiver<mojom::CommandsService> receiver);

  // Calls `observer` at once with every command; an observer already in the
  // list is called again but kept once. `observer` stays until removed or
  // Shutdown.
  void AddObserver(Observer* observer);
  void RemoveObserver(Observer* observer);

  // mojom::CommandsService:
  void AssignAccelerator(int32_t command_id,
                         const std::string& code_text) override;
  void UnassignAccelerator(int32_t command_id,
                           const std::string& code_text) override;
  // Takes every accelerator equal to `accelerator` from the command's list
  // (an empty list is made for a command without one), keeping the order of
  // the rest, and its text from the command's stored list. Tells no one.
  void UnassignAccelerator(int command_id, const ui::Accelerator& accelerator);
  void ResetCommand(int32_t command_id) override;
  void ResetAllCommands() override;
  void AddListener(
      mojo::PendingRemote<mojom::CommandsListener> listener) override;
  void GetKeyName(const std::string& code,
                  GetKeyNameCallback callback) override;

  // KeyedService:
  void Shutdown() override;

  const CommandAccelerators& accelerators() const { return accelerators_; }
  const CommandAccelerators& default_accelerators() const {
    return default_accelerators_;
  }
  const SystemManagedAccelerators& system_managed_accelerators() const {
    return system_managed_;
  }

 private:
  // REQUIRES (both): `command_id` is a command of the table.
  std::vector<int> AssignAcceleratorImpl(int command_id,
                                         const ui::Accelerator& accelerator);
  void NotifyCommandsChanged(const std::vector<int>& command_ids);

  // False, after reporting a bad message, for an id outside the table.
  bool CheckCommandId(int32_t command_id) const;
  const std::vector<ui::Accelerator>& DefaultsOf(int command_id) const;
  bool IsSystemManaged(const ui::Accelerator& accelerator) const;
  mojom::CommandPtr MakeCommandRecord(int command_id) const;
  // The command's current accelerators that the menu does not handle.
  std::vector<ui::Accelerator> ObservedAcceleratorsOf(int command_id) const;

  const raw_ptr<PrefService> pref_service_;
  const base::flat_set<int> command_ids_;
  CommandAccelerators accelerators_;
  CommandAccelerators default_accelerators_;
  const SystemManagedAccelerators system_managed_;
  mojo::ReceiverSet<mojom::CommandsService> receivers_;
  mojo::RemoteSet<mojom::CommandsListener> listeners_;
  base::ObserverList<Observer> observers_;
};

}  // namespace commands

#endif  // BROWSER_UI_COMMANDS_ACCELERATOR_SERVICE_H_
