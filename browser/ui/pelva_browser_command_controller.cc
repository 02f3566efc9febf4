/*
 * Splits browser command ids by range: ids that IsPelvaCommand accepts use pelva_command_updater_,
 * the rest go to the base class. InitPelvaCommandState sets the first states; after that the tab
 * strip callbacks call the Update helpers, which read the strip afresh and store the result
 * through UpdateCommandEnabled. ExecuteCommandWithDisposition checks that stored state before
 * ExecutePelvaCommand hands the work to a pelva:: function. The states are a cache, so a new
 * condition needs both an Update helper and a call to it from each callback that can change the
 * condition.
 */
#include "browser/ui/pelva_browser_command_controller.h"

#include "base/command_line.h"
#include "base/feature_list.h"
#include "base/logging.h"
#include "browser/ui/commands/features.h"
#include "browser/ui/pelva_browser_commands.h"
#include "browser/ui/pelva_command_ids.h"
#include "chrome/app/chrome_command_ids.h"
#include "chrome/browser/browser_process.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/send_tab_to_self/send_tab_to_self_util.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/common/pref_names.h"
#include "components/prefs/pref_service.h"
#include "components/sync/base/command_line_switches.h"
#include "content/public/browser/web_contents.h"

// Sets no command state, so the system's ids are unsupported until InitPelvaCommandState runs.
// Virtual calls made by the base constructor reach the base's own versions, as
// pelva_command_updater_ is not built yet at that point.
PelvaBrowserCommandController::PelvaBrowserCommandController(Browser* browser)
    : chrome::BrowserCommandController(browser), browser_(browser) {}

PelvaBrowserCommandController::~PelvaBrowserCommandController() {
  browser_ = nullptr;
}

// static
bool PelvaBrowserCommandController::IsPelvaCommand(int id) {
  // Both ends belong to the range. The tests use 56206, which lands in the system's updater, and
  // 34999, which goes to the platform.
  return id >= IDC_PELVA_COMMANDS_START && id <= IDC_PELVA_COMMANDS_LAST;
}

// Reads the window's profile, type and tab strip, so these must exist by now. An id that gets no
// state here or from a later strip event stays unsupported, which is not the same as disabled.
void PelvaBrowserCommandController::InitPelvaCommandState() {
  const bool guest = browser_->profile()->IsGuestSession();
  if (guest) {
    UpdateCommandEnabled(IDC_OPEN_REPORT_PROBLEM_HELP, true);
    UpdateCommandEnabled(IDC_ADD_NEW_PROFILE, false);
    UpdateCommandEnabled(IDC_OPEN_GUEST_PROFILE, false);
  } else {
    // With the switch set the id is left without a state rather than set to false, so
    // SupportsCommand denies it, just as in a guest window.
    if (!base::CommandLine::ForCurrentProcess()->HasSwitch(
            syncer::kDisableSync)) {
      UpdateCommandEnabled(IDC_OPEN_SYNC_SETUP, true);
    }
    UpdateCommandEnabled(IDC_OPEN_REPORT_PROBLEM_HELP, true);
    // Without a browser process or local state, both preferences below count as on.
    PrefService* local_state =
        g_browser_process ? g_browser_process->local_state() : nullptr;
    UpdateCommandEnabled(
        IDC_ADD_NEW_PROFILE,
        !local_state || local_state->GetBoolean(prefs::kBrowserAddPersonEnabled));
    UpdateCommandEnabled(
        IDC_OPEN_GUEST_PROFILE,
        !local_state || local_state->GetBoolean(prefs::kBrowserGuestModeEnabled));
  }
  UpdateCommandEnabled(IDC_COPY_SANITIZED_URL, true);
  UpdateCommandEnabled(IDC_TOGGLE_ACTIVE_TAB_MUTE, true);
  // Read once, so a later change of the feature does not reach this window. Unlike sync setup, the
  // id gets a state either way and is supported but disabled while the feature is off.
  UpdateCommandEnabled(
      IDC_OPEN_SHORTCUTS_SETTINGS,
      base::FeatureList::IsEnabled(commands::features::kPelvaCommands));
  UpdateCommandEnabled(IDC_TOGGLE_PALISAR, true);
  UpdateCommandEnabled(IDC_TOGGLE_SCRIPT_BLOCKING, true);

  // The window may already hold tabs when the controller is made, and no strip event will repeat
  // them, so the tab-based states are worked out here too.
  UpdateCloseDuplicateTabs();
  UpdateCommandEnabled(IDC_GROUP_ALL_TABS, true);
  UpdateCommandEnabled(IDC_SCROLL_TO_DOCUMENT_START, true);
  UpdateCommandEnabled(IDC_SCROLL_TO_DOCUMENT_END, true);
  UpdateCommandEnabled(IDC_SEND_TAB_TO_DEVICE, true);
  UpdatePelvaTabCommandStates();
  UpdateSendTabToDevice();
  UpdateCloseUnpinnedTabs();
  UpdateCommandEnabled(IDC_TOGGLE_ALL_BOOKMARKS_BUTTON, true);

  if (browser_->is_type_normal()) {
    UpdateCommandEnabled(IDC_READING_LIST_MENU, true);
    UpdateCommandEnabled(IDC_READING_LIST_MENU_ADD_TAB, true);
    UpdateCommandEnabled(IDC_READING_LIST_MENU_SHOW_UI, true);
  }
}

bool PelvaBrowserCommandController::SupportsCommand(int id) const {
  return IsPelvaCommand(id) ? pelva_command_updater_.SupportsCommand(id)
                            : chrome::BrowserCommandController::SupportsCommand(id);
}

bool PelvaBrowserCommandController::IsCommandEnabled(int id) const {
  return IsPelvaCommand(id)
             ? pelva_command_updater_.IsCommandEnabled(id)
             : chrome::BrowserCommandController::IsCommandEnabled(id);
}

// The result tells whether the id was accepted, not whether anything happened. For the system's
// ids it is false only when the id is unsupported or disabled, and the disposition and time stamp
// are not used.
bool PelvaBrowserCommandController::ExecuteCommandWithDisposition(
    int id,
    WindowOpenDisposition disposition,
    base::TimeTicks time_stamp) {
  if (!IsPelvaCommand(id)) {
    return chrome::BrowserCommandController::ExecuteCommandWithDisposition(
        id, disposition, time_stamp);
  }
  if (!SupportsCommand(id) || !IsCommandEnabled(id)) {
    return false;
  }
  TabStripModel* tabs = browser_->tab_strip_model();
  content::WebContents* active = tabs->GetActiveWebContents();
  // With no active tab the command counts as handled but is not run. ExecutePelvaCommand depends
  // on this, since its copy case uses the active contents without checking for null.
  if (!active || tabs->GetIndexOfWebContents(active) == TabStripModel::kNoTab) {
    return true;
  }
  if (!ExecutePelvaCommand(id)) {
    LOG(WARNING) << "Received Unimplemented Command: " << id;
  }
  return true;
}

// Each case returns true once its function was called, even if that function found nothing to do.
// A new command needs a case here and also a state, or it is refused before it gets this far.
bool PelvaBrowserCommandController::ExecutePelvaCommand(int id) {
  Browser* browser = browser_;
  switch (id) {
    case IDC_OPEN_SYNC_SETUP:
      pelva::OpenSyncSetup(browser);
      return true;
    case IDC_OPEN_REPORT_PROBLEM_HELP:
      pelva::OpenReportProblemHelp(browser);
      return true;
    case IDC_COPY_SANITIZED_URL:
      pelva::CopySanitizedUrlToClipboard(
          browser,
          browser->tab_strip_model()->GetActiveWebContents()->GetVisibleURL());
      return true;
    case IDC_TOGGLE_ACTIVE_TAB_MUTE:
      pelva::ToggleActiveTabAudioMute(browser);
      return true;
    case IDC_OPEN_SHORTCUTS_SETTINGS:
      pelva::OpenShortcutsSettings(browser);
      return true;
    case IDC_TOGGLE_PALISAR:
      pelva::TogglePalisar(browser);
      return true;
    case IDC_TOGGLE_SCRIPT_BLOCKING:
      pelva::ToggleScriptBlocking(browser);
      return true;
    case IDC_GROUP_TABS_OF_ACTIVE_ORIGIN:
      pelva::GroupTabsOfActiveOrigin(browser);
      return true;
    case IDC_MOVE_ACTIVE_GROUP_TO_NEW_WINDOW:
      pelva::MoveActiveGroupToNewWindow(browser);
      return true;
    case IDC_CLOSE_DUPLICATE_TABS:
      pelva::CloseDuplicateTabs(browser);
      return true;
    case IDC_CLOSE_TABS_TO_LEFT:
      pelva::CloseTabsToLeft(browser);
      return true;
    case IDC_CLOSE_UNPINNED_TABS:
      pelva::CloseUnpinnedTabs(browser);
      return true;
    case IDC_GROUP_ALL_TABS:
      pelva::GroupAllTabs(browser);
      return true;
    case IDC_MUTE_AUDIBLE_TABS:
      pelva::MuteAudibleTabs(browser, /*keep_active=*/false);
      return true;
    case IDC_MUTE_OTHER_AUDIBLE_TABS:
      pelva::MuteAudibleTabs(browser, /*keep_active=*/true);
      return true;
    case IDC_UNMUTE_MUTED_TABS:
      pelva::UnmuteMutedTabs(browser);
      return true;
    case IDC_SCROLL_TO_DOCUMENT_START:
      pelva::ScrollToDocumentStart(browser);
      return true;
    case IDC_SCROLL_TO_DOCUMENT_END:
      pelva::ScrollToDocumentEnd(browser);
      return true;
    case IDC_SEND_TAB_TO_DEVICE:
      pelva::SendTabToDevice(browser);
      return true;
    case IDC_TOGGLE_ALL_BOOKMARKS_BUTTON:
      pelva::ToggleAllBookmarksButton(browser);
      return true;
    case IDC_GROUP_UNGROUPED_TABS:
      pelva::GroupUngroupedTabs(browser);
      return true;
    case IDC_UNGROUP_ACTIVE_GROUP:
      pelva::UngroupActiveGroup(browser);
      return true;
    case IDC_REMOVE_ACTIVE_TAB_FROM_GROUP:
      pelva::RemoveActiveTabFromGroup(browser);
      return true;
    case IDC_UNGROUP_ALL_TABS:
      pelva::UngroupAllTabs(browser);
      return true;
    case IDC_EDIT_ACTIVE_GROUP:
      pelva::EditActiveGroup(browser);
      return true;
    case IDC_NEW_TAB_IN_ACTIVE_GROUP:
      pelva::NewTabInActiveGroup(browser);
      return true;
    case IDC_TOGGLE_ACTIVE_GROUP_COLLAPSED:
      pelva::ToggleActiveGroupCollapsed(browser);
      return true;
    case IDC_CLOSE_UNGROUPED_TABS:
      pelva::CloseUngroupedTabs(browser);
      return true;
    case IDC_CLOSE_TABS_OUTSIDE_ACTIVE_GROUP:
      pelva::CloseTabsOutsideActiveGroup(browser);
      return true;
    case IDC_CLOSE_ACTIVE_GROUP:
      pelva::CloseActiveGroup(browser);
      return true;
    case IDC_BRING_ALL_TABS:
      pelva::BringAllTabs(browser);
      return true;
    default:
      return false;
  }
}

void PelvaBrowserCommandController::AddCommandObserver(
    int id,
    CommandObserver* observer) {
  if (IsPelvaCommand(id)) {
    pelva_command_updater_.AddCommandObserver(id, observer);
  } else {
    chrome::BrowserCommandController::AddCommandObserver(id, observer);
  }
}

void PelvaBrowserCommandController::RemoveCommandObserver(
    int id,
    CommandObserver* observer) {
  // Has to choose the same updater as AddCommandObserver, or the observer would stay registered.
  if (IsPelvaCommand(id)) {
    pelva_command_updater_.RemoveCommandObserver(id, observer);
  } else {
    chrome::BrowserCommandController::RemoveCommandObserver(id, observer);
  }
}

void PelvaBrowserCommandController::RemoveCommandObserver(
    CommandObserver* observer) {
  // One observer may watch ids of both ranges, so it is removed from both updaters.
  pelva_command_updater_.RemoveCommandObserver(observer);
  chrome::BrowserCommandController::RemoveCommandObserver(observer);
}

// States are written through here, so each one lands in the updater that SupportsCommand and
// IsCommandEnabled ask later.
bool PelvaBrowserCommandController::UpdateCommandEnabled(int id, bool state) {
  return IsPelvaCommand(id)
             ? pelva_command_updater_.UpdateCommandEnabled(id, state)
             : chrome::BrowserCommandController::UpdateCommandEnabled(id,
                                                                      state);
}

// Runs after tabs were added, removed, moved or replaced, or the selection changed.
// UpdateCloseTabsToLeft is called from here alone, because its answer depends on the selection.
void PelvaBrowserCommandController::OnTabStripModelChanged(
    TabStripModel* tab_strip_model,
    const TabStripModelChange& change,
    const TabStripSelectionChange& selection) {
  chrome::BrowserCommandController::OnTabStripModelChanged(tab_strip_model,
                                                           change, selection);
  UpdateCloseTabsToLeft();
  UpdateCloseDuplicateTabs();
  UpdatePelvaTabCommandStates();
  UpdateSendTabToDevice();
  UpdateCloseUnpinnedTabs();
}

// Runs when a tab's own data changes, such as its address or sound. That touches neither pinning
// nor selection, so the helpers for those are left out.
void PelvaBrowserCommandController::TabChangedAt(content::WebContents* contents,
                                                 int index,
                                                 TabChangeType change_type) {
  chrome::BrowserCommandController::TabChangedAt(contents, index, change_type);
  UpdateCloseDuplicateTabs();
  UpdatePelvaTabCommandStates();
  UpdateSendTabToDevice();
}

void PelvaBrowserCommandController::TabPinnedStateChanged(
    TabStripModel* tab_strip_model,
    content::WebContents* contents,
    int index) {
  chrome::BrowserCommandController::TabPinnedStateChanged(tab_strip_model,
                                                          contents, index);
  UpdateCloseUnpinnedTabs();
}

void PelvaBrowserCommandController::TabGroupedStateChanged(
    std::optional<tab_groups::TabGroupId> group,
    content::WebContents* contents,
    int index) {
  chrome::BrowserCommandController::TabGroupedStateChanged(group, contents,
                                                           index);
  UpdatePelvaTabCommandStates();
}

// Walks the strip once to collect facts about sound, muting and grouping, then writes the states
// that depend on them. With an empty strip each flag stays false and disables its commands.
void PelvaBrowserCommandController::UpdatePelvaTabCommandStates() {
  TabStripModel* tabs = browser_->tab_strip_model();
  const int active = tabs->active_index();
  bool any_audible = false;
  bool other_audible = false;
  bool any_muted = false;
  bool any_ungrouped = false;
  bool any_grouped = false;
  for (int index = 0; index < tabs->count(); ++index) {
    content::WebContents* contents = tabs->GetWebContentsAt(index);
    if (contents->IsCurrentlyAudible()) {
      any_audible = true;
      // With tab 1 active, sound in tab 0 sets both flags, while sound in tab 1 sets only
      // any_audible.
      other_audible |= index != active;
    }
    any_muted |= contents->IsAudioMuted();
    const bool grouped = tabs->GetTabGroupForTab(index).has_value();
    any_grouped |= grouped;
    any_ungrouped |= !grouped;
  }
  // An empty strip has no valid active index, so ContainsIndex is tested before the group is
  // looked up.
  const bool active_grouped =
      tabs->ContainsIndex(active) && tabs->GetTabGroupForTab(active);

  UpdateCommandEnabled(IDC_MUTE_AUDIBLE_TABS, any_audible);
  UpdateCommandEnabled(IDC_MUTE_OTHER_AUDIBLE_TABS, other_audible);
  UpdateCommandEnabled(IDC_UNMUTE_MUTED_TABS, any_muted);
  // These two stay enabled and leave the decision to their functions, which return without a
  // change when there is no active tab or group to work on.
  UpdateCommandEnabled(IDC_GROUP_TABS_OF_ACTIVE_ORIGIN, true);
  UpdateCommandEnabled(IDC_MOVE_ACTIVE_GROUP_TO_NEW_WINDOW, true);
  UpdateCommandEnabled(IDC_GROUP_UNGROUPED_TABS, any_ungrouped);
  UpdateCommandEnabled(IDC_UNGROUP_ACTIVE_GROUP, active_grouped);
  UpdateCommandEnabled(IDC_REMOVE_ACTIVE_TAB_FROM_GROUP, active_grouped);
  UpdateCommandEnabled(IDC_EDIT_ACTIVE_GROUP, active_grouped);
  UpdateCommandEnabled(IDC_NEW_TAB_IN_ACTIVE_GROUP, active_grouped);
  UpdateCommandEnabled(IDC_UNGROUP_ALL_TABS, any_grouped);
  UpdateCommandEnabled(IDC_TOGGLE_ACTIVE_GROUP_COLLAPSED, active_grouped);
  UpdateCommandEnabled(IDC_CLOSE_UNGROUPED_TABS, any_ungrouped);
  UpdateCommandEnabled(IDC_CLOSE_TABS_OUTSIDE_ACTIVE_GROUP, active_grouped);
  UpdateCommandEnabled(IDC_CLOSE_ACTIVE_GROUP, active_grouped);
  UpdateCommandEnabled(IDC_BRING_ALL_TABS, pelva::CanBringAllTabs(browser_));
}

void PelvaBrowserCommandController::UpdateCloseTabsToLeft() {
  // The indices come sorted, so the front one is the leftmost selected tab. Selecting tabs 2 and 4
  // enables the command, which would close 1 and 0; selecting 0 and 3 gives 0 > 0 and disables it.
  const std::vector<int> selected =
      browser_->tab_strip_model()->selected_indices();
  UpdateCommandEnabled(IDC_CLOSE_TABS_TO_LEFT,
                       !selected.empty() && selected.front() > 0);
}

// The check is made against the active tab, so switching tabs can change the answer even if no tab
// was opened or closed.
void PelvaBrowserCommandController::UpdateCloseDuplicateTabs() {
  UpdateCommandEnabled(IDC_CLOSE_DUPLICATE_TABS,
                       pelva::HasDuplicateTabs(browser_));
}

void PelvaBrowserCommandController::UpdateCloseUnpinnedTabs() {
  TabStripModel* tabs = browser_->tab_strip_model();
  // Pinned tabs come first, so the first unpinned index equals the count when nothing is unpinned.
  // Two pinned of three gives 2 < 3, enabled; three of three gives 3 < 3, disabled.
  UpdateCommandEnabled(IDC_CLOSE_UNPINNED_TABS,
                       tabs->IndexOfFirstNonPinnedTab() < tabs->count());
}

void PelvaBrowserCommandController::UpdateSendTabToDevice() {
  UpdateCommandEnabled(
      IDC_SEND_TAB_TO_DEVICE,
      send_tab_to_self::ShouldDisplayEntryPoint(
          browser_->tab_strip_model()->GetActiveWebContents()));
}
