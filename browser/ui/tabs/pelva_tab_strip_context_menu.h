// The tab strip's enable and execute steps for the system's tab-menu
// commands (PelvaTabMenuCommand), installed into the platform's strip.
// Mute and unmute apply to the tabs the command targets, the others to the
// strip's window.
//
//   InstallPelvaTabStripContextMenu();
//   strip->ExecuteContextMenuCommand(index, CommandBringAllTabsHere);
//
// Threading: the UI thread; install before the first tab menu opens.

#ifndef BROWSER_UI_TABS_PELVA_TAB_STRIP_CONTEXT_MENU_H_
#define BROWSER_UI_TABS_PELVA_TAB_STRIP_CONTEXT_MENU_H_

class TabStripModel;

void InstallPelvaTabStripContextMenu();

// REQUIRES (both): `context_index` is a tab of `tab_strip`, which has a
// window.
bool IsPelvaTabMenuCommandEnabled(const TabStripModel& tab_strip,
                                  int context_index,
                                  int command_id);
void ExecutePelvaTabMenuCommand(TabStripModel& tab_strip,
                                int context_index,
                                int command_id);

#endif  // BROWSER_UI_TABS_PELVA_TAB_STRIP_CONTEXT_MENU_H_
