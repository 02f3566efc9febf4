// The operations behind the system's command ids (pelva_command_ids.h), and
// the few the tab menu, the page menu and the window views call directly.
// Each works on one window: its tab strip, its active tab and its profile,
// and does nothing when the tab, contents or group it needs is missing.
// Tabs close through the strip as a person's close that is kept for
// reopening.
//
//   if (pelva::HasDuplicateTabs(browser)) pelva::CloseDuplicateTabs(browser);
//   pelva::CopySanitizedUrlToClipboard(browser, url);
//
// Threading: the UI thread; each runs synchronously, but for what the
// platform defers (closing a page, closing a window).

#ifndef BROWSER_UI_PELVA_BROWSER_COMMANDS_H_
#define BROWSER_UI_PELVA_BROWSER_COMMANDS_H_

#include <string>
#include <string_view>

class Browser;
class GURL;

namespace pelva {

// The settings sub-page the platform's settings-address builder shows for
// `sub_page`: the sync set-up page is the system's own.
std::string MapSettingsSubPage(std::string_view sub_page);

void OpenSyncSetup(Browser* browser);
void OpenReportProblemHelp(Browser* browser);
void OpenShortcutsSettings(Browser* browser);

// Writes `url`, cleaned by the profile's URL sanitizer, as plain text to the
// copy-and-paste clipboard. Nothing without a window or its profile.
void CopySanitizedUrlToClipboard(Browser* browser, const GURL& url);
// `link` unwrapped by the profile's debounce rules, its tracking query
// parameters dropped, then sanitized, to the clipboard as plain text.
void CopyLinkWithDebounceAndSanitize(Browser* browser, const GURL& link);

void ToggleActiveTabAudioMute(Browser* browser);
// Mutes every tab that plays sound, but the active one when
// `keep_active`.
void MuteAudibleTabs(Browser* browser, bool keep_active);
void UnmuteMutedTabs(Browser* browser);

void TogglePalisar(Browser* browser);
void ToggleScriptBlocking(Browser* browser);

// Whether a tab other than the active one shows the active tab's address.
bool HasDuplicateTabs(Browser* browser);
void CloseDuplicateTabs(Browser* browser);
void CloseTabsToLeft(Browser* browser);
void CloseUnpinnedTabs(Browser* browser);

void GroupTabsOfActiveOrigin(Browser* browser);
void MoveActiveGroupToNewWindow(Browser* browser);
void GroupAllTabs(Browser* browser);
void GroupUngroupedTabs(Browser* browser);
void UngroupActiveGroup(Browser* browser);
void RemoveActiveTabFromGroup(Browser* browser);
void UngroupAllTabs(Browser* browser);
void EditActiveGroup(Browser* browser);
void NewTabInActiveGroup(Browser* browser);
void ToggleActiveGroupCollapsed(Browser* browser);
void CloseUngroupedTabs(Browser* browser);
void CloseTabsOutsideActiveGroup(Browser* browser);
void CloseActiveGroup(Browser* browser);

void ScrollToDocumentStart(Browser* browser);
void ScrollToDocumentEnd(Browser* browser);
void SendTabToDevice(Browser* browser);
void ToggleAllBookmarksButton(Browser* browser);

// Whether another normal window of the profile exists that is not closing.
bool CanBringAllTabs(Browser* browser);
// Moves the tabs of the profile's other normal windows into `browser`:
// pinned ones to its pinned block (or, with shared pinned tabs on, left
// where they are while their windows close), the rest to its end.
// REQUIRES: the windows are the system's (made by its creation steps).
void BringAllTabs(Browser* browser);

}  // namespace pelva

#endif  // BROWSER_UI_PELVA_BROWSER_COMMANDS_H_
