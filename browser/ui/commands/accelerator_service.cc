/*
 * Keeps the current accelerators of each command in accelerators_, mirrored in a preference, and
 * tells observers and mojo listeners of changes. The constructor loads the stored assignment and
 * merges in the defaults; later edits go through AssignAcceleratorImpl() or UnassignAccelerator(),
 * which change memory and preference together, or reset the preference, and end in
 * NotifyCommandsChanged(). Assigning takes the accelerator from other holders, so one edit can
 * change several commands. Observers get lists without the system-managed accelerators, while
 * listeners get records that mark them unmodifiable.
 */
#include "browser/ui/commands/accelerator_service.h"

#include <algorithm>
#include <utility>

#include "base/logging.h"
#include "base/no_destructor.h"
#include "browser/ui/commands/accelerator_parsing.h"
#include "browser/ui/commands/accelerator_prefs.h"
#include "browser/ui/commands/command_table.h"
#include "mojo/public/cpp/bindings/message.h"

namespace commands {

namespace {

bool Contains(const std::vector<ui::Accelerator>& list,
              const ui::Accelerator& accelerator) {
  return std::find(list.begin(), list.end(), accelerator) != list.end();
}

base::flat_set<int> MakeCommandIdSet() {
  const base::span<const int> ids = GetCommandIds();
  return base::flat_set<int>(ids.begin(), ids.end());
}

}  // namespace

AcceleratorService::AcceleratorService(PrefService* pref_service,
                                       CommandAccelerators default_accelerators,
                                       SystemManagedAccelerators system_managed)
    : pref_service_(pref_service),
      command_ids_(MakeCommandIdSet()),
      default_accelerators_(std::move(default_accelerators)),
      system_managed_(std::move(system_managed)) {
  accelerators_ =
      ReadAcceleratorsPref(pref_service_, kAcceleratorsPref, command_ids_);
  // The stored defaults are those of an earlier start; they tell a new default from one the user
  // has removed.
  const CommandAccelerators previous_defaults = ReadAcceleratorsPref(
      pref_service_, kDefaultAcceleratorsPref, command_ids_);

  // Merge the built-in defaults of this build into the user's assignment:
  // new defaults (and every system-managed one) are assigned, withdrawn ones
  // unassigned, unchanged ones left as the user has them.
  CommandAccelerators to_add;
  CommandAccelerators to_remove;
  for (const auto& [command_id, defaults] : default_accelerators_) {
    auto previous_it = previous_defaults.find(command_id);
    const std::vector<ui::Accelerator> none;
    const std::vector<ui::Accelerator>& previous =
        previous_it == previous_defaults.end() ? none : previous_it->second;
    std::vector<ui::Accelerator>& adds =
        GetOrAddCommandAccelerators(to_add, command_id);
    std::vector<ui::Accelerator>& removes =
        GetOrAddCommandAccelerators(to_remove, command_id);
    for (const ui::Accelerator& accelerator : defaults) {
      // With stored defaults {Command+KeyT} and built-in ones {Command+KeyT, Command+KeyN}, only
      // KeyN is added: if the user has unassigned KeyT, it stays unassigned. A system-managed one
      // is added at each start, which takes it back from a command the user gave it to.
      if (!Contains(previous, accelerator) || IsSystemManaged(accelerator)) {
        AppendAccelerator(adds, accelerator);
      }
    }
    for (const ui::Accelerator& accelerator : previous) {
      if (!Contains(defaults, accelerator)) {
        AppendAccelerator(removes, accelerator);
      }
    }
  }
  // Commands with no entry in the built-in defaults are not met by the loop above, so what they
  // had is withdrawn here.
  for (const auto& [command_id, previous] : previous_defaults) {
    if (!default_accelerators_.contains(command_id)) {
      std::vector<ui::Accelerator>& removes =
          GetOrAddCommandAccelerators(to_remove, command_id);
      removes.insert(removes.end(), previous.begin(), previous.end());
    }
  }
  for (const auto& [command_id, list] : to_remove) {
    for (const ui::Accelerator& accelerator : list) {
      UnassignAccelerator(command_id, accelerator);
    }
  }
  for (const auto& [command_id, list] : to_add) {
    for (const ui::Accelerator& accelerator : list) {
      // The returned ids are dropped: nobody can be registered for changes during construction.
      AssignAcceleratorImpl(command_id, accelerator);
    }
  }
  // The maps have an entry for each command with defaults, even when its list stays empty, so this
  // is skipped just when neither set of defaults has a command.
  if (!to_add.empty() || !to_remove.empty()) {
    WriteDefaultAcceleratorsPref(pref_service_, default_accelerators_);
    // Read back, so that memory holds accelerators as their texts parse: a left Alt key (164),
    // stored as "Alt", becomes 18.
    accelerators_ =
        ReadAcceleratorsPref(pref_service_, kAcceleratorsPref, command_ids_);
  }
  // An entry for each command, with or without accelerators, makes the first snapshot for an
  // observer or listener cover the whole table.
  for (int command_id : GetCommandIds()) {
    GetOrAddCommandAccelerators(accelerators_, command_id);
  }
}

AcceleratorService::~AcceleratorService() = default;

void AcceleratorService::BindInterface(
    mojo::PendingReceiver<mojom::CommandsService> receiver) {
  receivers_.Add(this, std::move(receiver));
}

// Calls the observer with a snapshot before returning, so it must be ready for that when it
// registers. One that is already registered is not added twice but gets the snapshot again.
void AcceleratorService::AddObserver(Observer* observer) {
  if (observers_.HasObserver(observer)) {
    LOG(ERROR) << "Observers can only be added once!";
  } else {
    observers_.AddObserver(observer);
  }
  CommandAccelerators all;
  for (const auto& [command_id, list] : accelerators_) {
    all.try_emplace(command_id, ObservedAcceleratorsOf(command_id));
  }
  observer->OnAcceleratorsChanged(all);
}

void AcceleratorService::RemoveObserver(Observer* observer) {
  observers_.RemoveObserver(observer);
}

void AcceleratorService::AssignAccelerator(int32_t command_id,
                                           const std::string& code_text) {
  if (!CheckCommandId(command_id) || code_text.empty()) {
    return;
  }
  NotifyCommandsChanged(
      AssignAcceleratorImpl(command_id, AcceleratorFromString(code_text)));
}

void AcceleratorService::UnassignAccelerator(int32_t command_id,
                                             const std::string& code_text) {
  if (!CheckCommandId(command_id) || code_text.empty()) {
    return;
  }
  UnassignAccelerator(command_id, AcceleratorFromString(code_text));
  NotifyCommandsChanged({command_id});
}

void AcceleratorService::ResetCommand(int32_t command_id) {
  if (!CheckCommandId(command_id)) {
    return;
  }
  // Cleared first, so that accelerators the user added are gone; each default then goes through
  // AssignAcceleratorImpl(), which takes it back from a command it has been moved to. The
  // collected ids may repeat, which NotifyCommandsChanged() folds.
  GetOrAddCommandAccelerators(accelerators_, command_id).clear();
  ClearCommandInPrefs(pref_service_, command_id);
  std::vector<int> affected = {command_id};
  for (const ui::Accelerator& accelerator : DefaultsOf(command_id)) {
    const std::vector<int> changed =
        AssignAcceleratorImpl(command_id, accelerator);
    affected.insert(affected.end(), changed.begin(), changed.end());
  }
  NotifyCommandsChanged(affected);
}

// Works on the preference and reads it back at the end. Clearing leaves a stored list, if an empty
// one, for each table command, so accelerators_ keeps an entry for each without being filled up as
// in the constructor.
void AcceleratorService::ResetAllCommands() {
  std::vector<int> affected;
  for (int command_id : GetCommandIds()) {
    ClearCommandInPrefs(pref_service_, command_id);
    affected.push_back(command_id);
    for (const ui::Accelerator& accelerator : DefaultsOf(command_id)) {
      AddAcceleratorToPrefs(pref_service_, command_id, accelerator);
    }
  }
  accelerators_ =
      ReadAcceleratorsPref(pref_service_, kAcceleratorsPref, command_ids_);
  NotifyCommandsChanged(affected);
}

void AcceleratorService::AddListener(
    mojo::PendingRemote<mojom::CommandsListener> listener) {
  const mojo::RemoteSetElementId id = listeners_.Add(std::move(listener));
  auto event = std::make_unique<mojom::CommandsEvent>();
  for (const auto& [command_id, list] : accelerators_) {
    event->changed.try_emplace(command_id, MakeCommandRecord(command_id));
  }
  listeners_.Get(id)->OnCommandsChanged(std::move(event));
}

// "KeyA" becomes 65 and then "a"; a text naming no key gives "Unknown Key: 0".
void AcceleratorService::GetKeyName(const std::string& code,
                                    GetKeyNameCallback callback) {
  std::move(callback).Run(KeyCodeToName(KeyNameToCode(code)));
}

void AcceleratorService::Shutdown() {
  observers_.Clear();
  listeners_.Clear();
  receivers_.Clear();
}

// Returns command_id followed by the commands that lost the accelerator. If command 1 holds an
// ordinary F5 and 2 is given it, the result is {2, 1}. Giving it to 1 again yields {1, 1}, since
// the loop visits the target's own list too, and F5 moves to the end of that list.
std::vector<int> AcceleratorService::AssignAcceleratorImpl(
    int command_id,
    const ui::Accelerator& accelerator) {
  std::vector<int> affected = {command_id};
  // Compared as text, the stored form, so that memory and preference drop the same entries; codes
  // that share a text, such as 18 and 164, count as one.
  const std::string text = AcceleratorToString(accelerator);
  for (auto& [other_id, list] : accelerators_) {
    const std::vector<ui::Accelerator>& defaults = DefaultsOf(other_id);
    const size_t erased = std::erase_if(list, [&](const ui::Accelerator& held) {
      // A system-managed default stays with its own command: the menu
      // triggers it whatever the assignment says.
      return AcceleratorToString(held) == text &&
             !(Contains(defaults, held) && IsSystemManaged(held));
    });
    if (erased > 0) {
      RemoveAcceleratorFromPrefs(pref_service_, other_id, accelerator);
      affected.push_back(other_id);
    }
  }
  // Added after the loop, which would otherwise erase it again.
  AppendAccelerator(GetOrAddCommandAccelerators(accelerators_, command_id),
                    accelerator);
  AddAcceleratorToPrefs(pref_service_, command_id, accelerator);
  return affected;
}

void AcceleratorService::UnassignAccelerator(
    int command_id,
    const ui::Accelerator& accelerator) {
  std::erase(GetOrAddCommandAccelerators(accelerators_, command_id),
             accelerator);
  RemoveAcceleratorFromPrefs(pref_service_, command_id, accelerator);
}

void AcceleratorService::NotifyCommandsChanged(
    const std::vector<int>& command_ids) {
  auto event = std::make_unique<mojom::CommandsEvent>();
  CommandAccelerators changed;
  for (int command_id : command_ids) {
    event->changed.insert_or_assign(command_id, MakeCommandRecord(command_id));
    // A command reported twice (it lost the accelerator it was given) is
    // in the observers' map once, with each accelerator once.
    changed.try_emplace(command_id, ObservedAcceleratorsOf(command_id));
  }
  for (mojo::Remote<mojom::CommandsListener>& listener : listeners_) {
    listener->OnCommandsChanged(event->Clone());
  }
  for (Observer& observer : observers_) {
    observer.OnAcceleratorsChanged(changed);
  }
}

// Must run while a mojo message is being handled, since ReportBadMessage() blames the message in
// dispatch.
bool AcceleratorService::CheckCommandId(int32_t command_id) const {
  if (command_ids_.contains(command_id)) {
    return true;
  }
  mojo::ReportBadMessage("CommandsService: command id outside the table");
  return false;
}

const std::vector<ui::Accelerator>& AcceleratorService::DefaultsOf(
    int command_id) const {
  // A reference is returned, so the empty list has to outlive the call.
  static const base::NoDestructor<std::vector<ui::Accelerator>> kNone;
  auto it = default_accelerators_.find(command_id);
  return it == default_accelerators_.end() ? *kNone : it->second;
}

// A lower bound is the first element not less than the accelerator; if the accelerator is not less
// than it either, the two are equivalent. Flags that the ordering ignores therefore play no part.
bool AcceleratorService::IsSystemManaged(
    const ui::Accelerator& accelerator) const {
  auto it = FindAcceleratorLowerBound(system_managed_, accelerator);
  return it != system_managed_.end() && !(accelerator < *it);
}

std::vector<ui::Accelerator> AcceleratorService::ObservedAcceleratorsOf(
    int command_id) const {
  std::vector<ui::Accelerator> result;
  auto it = accelerators_.find(command_id);
  if (it == accelerators_.end()) {
    return result;
  }
  for (const ui::Accelerator& accelerator : it->second) {
    if (!IsSystemManaged(accelerator)) {
      result.push_back(accelerator);
    }
  }
  return result;
}

mojom::CommandPtr AcceleratorService::MakeCommandRecord(int command_id) const {
  auto command = std::make_unique<mojom::Command>();
  command->name = GetCommandName(command_id);
  command->id = command_id;
  const std::vector<ui::Accelerator>& defaults = DefaultsOf(command_id);
  std::vector<std::string> default_texts;
  for (const ui::Accelerator& accelerator : defaults) {
    default_texts.push_back(AcceleratorToString(accelerator));
  }
  // The binary_search() below needs them sorted.
  std::sort(default_texts.begin(), default_texts.end());
  auto it = accelerators_.find(command_id);
  const std::vector<ui::Accelerator> none;
  const std::vector<ui::Accelerator>& current =
      it == accelerators_.end() ? none : it->second;
  // The order of the lists does not count: with defaults {T, N}, a current {N, T} is unmodified,
  // {T} differs in size, and {T, W} has the right size but W is not found among the defaults.
  command->modified = current.size() != defaults.size();
  for (const ui::Accelerator& accelerator : current) {
    auto record = std::make_unique<mojom::Accelerator>();
    record->code_text = AcceleratorToString(accelerator);
    record->display_text = AcceleratorToDisplayString(accelerator);
    record->unmodifiable = IsSystemManaged(accelerator);
    if (!std::binary_search(default_texts.begin(), default_texts.end(),
                            record->code_text)) {
      command->modified = true;
    }
    command->accelerators.push_back(std::move(record));
  }
  return command;
}

}  // namespace commands
