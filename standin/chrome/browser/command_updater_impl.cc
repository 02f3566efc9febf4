/*
 * Keeps a lazily created record per command id and answers queries from it. UpdateCommandEnabled()
 * stores a state and tells that id's observers, and DisableAllCommands() goes through it id by id.
 * The execute calls only report whether the command is enabled.
 */
#include "chrome/browser/command_updater_impl.h"

#include <algorithm>

#include "chrome/browser/command_observer.h"

CommandUpdaterImpl::CommandUpdaterImpl() = default;

CommandUpdaterImpl::~CommandUpdaterImpl() = default;

bool CommandUpdaterImpl::SupportsCommand(int id) const {
  return commands_.contains(id);
}

bool CommandUpdaterImpl::IsCommandEnabled(int id) const {
  auto it = commands_.find(id);
  // An unknown id and a record whose state was never set both read as disabled.
  return it != commands_.end() && it->second->enabled.value_or(false);
}

bool CommandUpdaterImpl::ExecuteCommand(int id, base::TimeTicks time_stamp) {
  return ExecuteCommandWithDisposition(
      id, WindowOpenDisposition::CURRENT_TAB, time_stamp);
}

bool CommandUpdaterImpl::ExecuteCommandWithDisposition(
    int id,
    WindowOpenDisposition disposition,
    base::TimeTicks time_stamp) {
  return IsCommandEnabled(id);
}

void CommandUpdaterImpl::AddCommandObserver(int id,
                                            CommandObserver* observer) {
  std::vector<CommandObserver*>& observers = GetCommand(id, true)->observers;
  if (std::find(observers.begin(), observers.end(), observer) ==
      observers.end()) {
    observers.push_back(observer);
  }
}

void CommandUpdaterImpl::RemoveCommandObserver(int id,
                                               CommandObserver* observer) {
  if (Command* command = GetCommand(id, false)) {
    std::erase(command->observers, observer);
  }
}

void CommandUpdaterImpl::RemoveCommandObserver(CommandObserver* observer) {
  for (auto& [id, command] : commands_) {
    std::erase(command->observers, observer);
  }
}

bool CommandUpdaterImpl::UpdateCommandEnabled(int id, bool state) {
  Command* command = GetCommand(id, true);
  // An unset state equals neither true nor false, so a first update to false still counts as a
  // change and is announced.
  if (command->enabled == state) {
    return false;
  }
  // Stored before the observers are told, so one that asks IsCommandEnabled() from its callback
  // reads the new state.
  command->enabled = state;
  // A copy: an observer may leave while it is told.
  const std::vector<CommandObserver*> observers = command->observers;
  for (CommandObserver* observer : observers) {
    observer->EnabledStateChangedForCommand(id, state);
  }
  return true;
}

void CommandUpdaterImpl::DisableAllCommands() {
  // GetAllIds() returns a copy, so an observer that causes a new record, and perhaps a rehash of
  // commands_, does not disturb this loop.
  for (int id : GetAllIds()) {
    UpdateCommandEnabled(id, false);
  }
}

std::vector<int> CommandUpdaterImpl::GetAllIds() const {
  std::vector<int> ids;
  ids.reserve(commands_.size());
  for (const auto& [id, command] : commands_) {
    ids.push_back(id);
  }
  return ids;
}

CommandUpdaterImpl::Command* CommandUpdaterImpl::GetCommand(int id,
                                                            bool create) {
  auto it = commands_.find(id);
  if (it != commands_.end()) {
    return it->second.get();
  }
  if (!create) {
    return nullptr;
  }
  // The record lives on the heap, so the returned pointer stays valid when the map rehashes.
  return commands_.emplace(id, std::make_unique<Command>())
      .first->second.get();
}
