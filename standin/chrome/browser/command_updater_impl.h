// The platform's command updater: a record per command id (its enabled
// state, unset until the first update, and its observers). It runs no
// command itself: its owner (a window's command controller) does, after
// asking it.
//
//   CommandUpdaterImpl updater;
//   updater.UpdateCommandEnabled(kId, true);
//   updater.IsCommandEnabled(kId);  // true
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_COMMAND_UPDATER_IMPL_H_
#define STANDIN_CHROME_BROWSER_COMMAND_UPDATER_IMPL_H_

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "chrome/browser/command_updater.h"

class CommandUpdaterImpl : public CommandUpdater {
 public:
  CommandUpdaterImpl();
  CommandUpdaterImpl(const CommandUpdaterImpl&) = delete;
  CommandUpdaterImpl& operator=(const CommandUpdaterImpl&) = delete;
  ~CommandUpdaterImpl() override;

  // CommandUpdater. Executing answers whether the command is supported and
  // enabled.
  bool SupportsCommand(int id) const override;
  bool IsCommandEnabled(int id) const override;
  bool ExecuteCommand(int id, base::TimeTicks time_stamp) override;
  bool ExecuteCommandWithDisposition(int id,
                                     WindowOpenDisposition disposition,
                                     base::TimeTicks time_stamp) override;
  void AddCommandObserver(int id, CommandObserver* observer) override;
  void RemoveCommandObserver(int id, CommandObserver* observer) override;
  void RemoveCommandObserver(CommandObserver* observer) override;
  bool UpdateCommandEnabled(int id, bool state) override;

  // Every supported command turns disabled.
  void DisableAllCommands();
  std::vector<int> GetAllIds() const;

 private:
  struct Command {
    std::optional<bool> enabled;
    std::vector<CommandObserver*> observers;
  };
  Command* GetCommand(int id, bool create);

  std::unordered_map<int, std::unique_ptr<Command>> commands_;
};

#endif  // STANDIN_CHROME_BROWSER_COMMAND_UPDATER_IMPL_H_
