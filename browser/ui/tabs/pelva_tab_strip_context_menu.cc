/*
 * Decides for the platform's tab strip whether a system item is enabled, and runs it. The strip
 * calls the two installed functions with the clicked tab and a command id; both find the window
 * through the strip's delegate and switch on the id. An id that is not one of the system's
 * commands is answered with false and runs nothing.
 */
#include "browser/ui/tabs/pelva_tab_strip_context_menu.h"

#include <string>
#include <vector>

#include "base/check.h"
#include "browser/ui/pelva_browser_commands.h"
#include "browser/ui/tabs/pelva_tab_menu_model.h"
#include "chrome/browser/sessions/tab_restore_service_factory.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_commands.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/browser/ui/tabs/tab_strip_model_delegate.h"
#include "chrome/browser/ui/tabs/tab_utils.h"
#include "components/sessions/core/tab_restore_service.h"
#include "content/public/browser/navigation_controller.h"
#include "content/public/browser/navigation_entry.h"
#include "content/public/browser/web_contents.h"

namespace {

Browser* WindowOf(const TabStripModel& tab_strip) {
  Browser* browser = tab_strip.delegate()->GetBrowser();
  // A strip without a window breaks the callers' precondition and ends the process here, so
  // neither switch has to handle null.
  CHECK(browser);
  return browser;
}

// A tab that has not navigated may have no committed entry or one with an empty address; both
// count as having none.
bool HasCommittedAddress(content::WebContents* contents) {
  const content::NavigationEntry* entry =
      contents->GetController().GetLastCommittedEntry();
  return entry && !entry->GetURL().is_empty();
}

}  // namespace

void InstallPelvaTabStripContextMenu() {
  // Set on the class and not on one strip, so a single call serves every window.
  TabStripModel::SetContextMenuHooks(
      {&IsPelvaTabMenuCommandEnabled, &ExecutePelvaTabMenuCommand});
}

bool IsPelvaTabMenuCommandEnabled(const TabStripModel& tab_strip,
                                  int context_index,
                                  int command_id) {
  Browser* browser = WindowOf(tab_strip);
  switch (command_id) {
    case CommandReopenClosed: {
      sessions::TabRestoreService* service =
          TabRestoreServiceFactory::GetForProfile(browser->profile());
      // Until the service has loaded, an empty list does not prove that nothing was closed, so the
      // item stays enabled.
      return service && (!service->IsLoaded() || !service->entries().empty());
    }
    case CommandBookmarkAllTabs:
      // A lone tab is refused here, whatever the platform would answer.
      return tab_strip.count() > 1 && chrome::CanBookmarkAllTabs(browser);
    case CommandToggleSelectedTabsMuted:
      // One tab with an address is enough. Running the command then covers all the targeted tabs,
      // those without an address included.
      for (int index : tab_strip.GetIndicesForCommand(context_index)) {
        if (HasCommittedAddress(tab_strip.GetWebContentsAt(index))) {
          return true;
        }
      }
      return false;
    case CommandBringAllTabsHere:
      return true;
    case CommandCloseDuplicateTabs:
      return pelva::HasDuplicateTabs(browser);
  }
  return false;
}

void ExecutePelvaTabMenuCommand(TabStripModel& tab_strip,
                                int context_index,
                                int command_id) {
  Browser* browser = WindowOf(tab_strip);
  switch (command_id) {
    case CommandReopenClosed:
      chrome::RestoreTab(browser);
      return;
    case CommandBookmarkAllTabs:
      chrome::BookmarkAllTabs(browser);
      return;
    case CommandToggleSelectedTabsMuted: {
      // The strip does not see the open menu; the same rule over the same
      // tabs gives the flag its label was built from.
      const std::vector<int> indices =
          tab_strip.GetIndicesForCommand(context_index);
      // Taken once, before any tab changes, so all tabs end in the same state: {muted, audible}
      // gives true and mutes both, {muted, muted} gives false.
      const bool mute = !AreAllTabsMuted(tab_strip, indices);
      for (int index : indices) {
        chrome::SetTabAudioMuted(tab_strip.GetWebContentsAt(index), mute,
                                 TabMutedReason::AUDIO_INDICATOR,
                                 std::string());
      }
      return;
    }
    case CommandBringAllTabsHere:
      pelva::BringAllTabs(browser);
      return;
    case CommandCloseDuplicateTabs:
      pelva::CloseDuplicateTabs(browser);
      return;
  }
}
