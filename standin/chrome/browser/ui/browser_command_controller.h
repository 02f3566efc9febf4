// A window's command controller: the window's commands by id, their
// enabled states as the window's tabs change, and running them. The
// platform's own commands here are those the system's code touches; the
// new-tab command is the one it runs.
//
//   chrome::BrowserCommandController controller(browser);
//   controller.ExecuteCommandWithDisposition(
//       IDC_NEW_TAB, WindowOpenDisposition::NEW_FOREGROUND_TAB);
//
// An embedder's subclass overrides the CommandUpdater calls and the four
// tab-strip notifications, running the platform's handling first.
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_BROWSER_COMMAND_CONTROLLER_H_
#define STANDIN_CHROME_BROWSER_UI_BROWSER_COMMAND_CONTROLLER_H_

#include "chrome/browser/command_updater.h"
#include "chrome/browser/command_updater_impl.h"
#include "chrome/browser/ui/tabs/tab_strip_model_observer.h"

class Browser;

namespace chrome {

class BrowserCommandController : public CommandUpdater,
                                 public TabStripModelObserver {
 public:
  // `browser` and its tab strip outlive the controller, which observes the
  // strip.
  explicit BrowserCommandController(Browser* browser);
  BrowserCommandController(const BrowserCommandController&) = delete;
  BrowserCommandController& operator=(const BrowserCommandController&) =
      delete;
  ~BrowserCommandController() override;

  // CommandUpdater:
  bool SupportsCommand(int id) const override;
  bool IsCommandEnabled(int id) const override;
  bool ExecuteCommand(
      int id,
      base::TimeTicks time_stamp = base::TimeTicks::Now()) override;
  bool ExecuteCommandWithDisposition(
      int id,
      WindowOpenDisposition disposition,
      base::TimeTicks time_stamp = base::TimeTicks::Now()) override;
  void AddCommandObserver(int id, CommandObserver* observer) override;
  void RemoveCommandObserver(int id, CommandObserver* observer) override;
  void RemoveCommandObserver(CommandObserver* observer) override;
  bool UpdateCommandEnabled(int id, bool state) override;

  // TabStripModelObserver:
  void OnTabStripModelChanged(TabStripModel* tab_strip_model,
                              const TabStripModelChange& change,
                              const TabStripSelectionChange& selection) override;
  void TabChangedAt(content::WebContents* contents,
                    int index,
                    TabChangeType change_type) override;
  void TabPinnedStateChanged(TabStripModel* tab_strip_model,
                             content::WebContents* contents,
                             int index) override;
  void TabGroupedStateChanged(std::optional<tab_groups::TabGroupId> group,
                              content::WebContents* contents,
                              int index) override;

 protected:
  Browser* browser() const { return browser_; }
  CommandUpdaterImpl& command_updater() { return command_updater_; }
  const CommandUpdaterImpl& command_updater() const {
    return command_updater_;
  }

 private:
  Browser* const browser_;
  CommandUpdaterImpl command_updater_;

  // The last command the controller was asked to run, with its
  // disposition, for tests.
 public:
  struct ExecutedCommand {
    int id;
    WindowOpenDisposition disposition;
  };
  const std::optional<ExecutedCommand>& last_executed_for_testing() const {
    return last_executed_;
  }
  void ResetLastExecutedForTesting() { last_executed_.reset(); }

 private:
  std::optional<ExecutedCommand> last_executed_;
};

}  // namespace chrome

#endif  // STANDIN_CHROME_BROWSER_UI_BROWSER_COMMAND_CONTROLLER_H_
