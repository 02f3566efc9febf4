// The relaunch that the internal pages' relaunch message handler runs for
// its messages "relaunch" and "restart".
//
//   PerformRelaunch();
//
// Threading: main thread.

#ifndef BROWSER_UI_WEBUI_SETTINGS_PELVA_RELAUNCH_HANDLER_H_
#define BROWSER_UI_WEBUI_SETTINGS_PELVA_RELAUNCH_HANDLER_H_

// Relaunches into the installed update through the application updater.
void PerformRelaunch();

#endif  // BROWSER_UI_WEBUI_SETTINGS_PELVA_RELAUNCH_HANDLER_H_
