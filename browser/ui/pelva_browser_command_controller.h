// The system's window command controller. It keeps a second command
// updater for the system's ids (56000..57000, pelva_command_ids.h), keeps
// their enabled states current as the window's tabs change, and runs them
// (pelva_browser_commands.h). Every other id goes to the platform's
// controller unchanged.
//
//   auto controller = std::make_unique<PelvaBrowserCommandController>(browser);
//   controller->InitPelvaCommandState();
//   controller->ExecuteCommandWithDisposition(IDC_CLOSE_DUPLICATE_TABS,
//                                             WindowOpenDisposition::CURRENT_TAB);
//
// An id is supported once it was given a state and runs only while
// enabled; a supported, enabled id of the range without a command is
// logged. The bring-all-tabs state reflects the other windows as of this
// window's last tab event.
//
// Threading: the UI thread.

#ifndef BROWSER_UI_PELVA_BROWSER_COMMAND_CONTROLLER_H_
#define BROWSER_UI_PELVA_BROWSER_COMMAND_CONTROLLER_H_

#include "chrome/browser/command_updater_impl.h"
#include "chrome/browser/ui/browser_command_controller.h"

class Browser;

class PelvaBrowserCommandController : public chrome::BrowserCommandController {
 public:
  // `browser` outlives the controller.
  explicit PelvaBrowserCommandController(Browser* browser);
  ~PelvaBrowserCommandController() override;

  // The system's initial states; once, right after construction.
  void InitPelvaCommandState();

  // CommandUpdater:
  bool SupportsCommand(int id) const override;
  bool IsCommandEnabled(int id) const override;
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

 private:
  static bool IsPelvaCommand(int id);
  // Runs the command of `id`; false when the id has none.
  bool ExecutePelvaCommand(int id);

  void UpdatePelvaTabCommandStates();
  void UpdateCloseTabsToLeft();
  void UpdateCloseDuplicateTabs();
  void UpdateCloseUnpinnedTabs();
  void UpdateSendTabToDevice();

  Browser* browser_;
  CommandUpdaterImpl pelva_command_updater_;
};

#endif  // BROWSER_UI_PELVA_BROWSER_COMMAND_CONTROLLER_H_
