// Puts the system's window classes into the platform's window creation
// (PelvaBrowser, its tab strip, strip delegate and unload controller) and
// its builder of what a tab shows (placeholders of shared pinned tabs show
// the real tab). Part of InstallPelvaBrowserHooks().
//
// Threading: main thread, before the first window. Installing again is a
// no-op.

#ifndef BROWSER_UI_PELVA_BROWSER_WINDOW_HOOKS_H_
#define BROWSER_UI_PELVA_BROWSER_WINDOW_HOOKS_H_

#include <optional>

#include "chrome/browser/ui/tabs/tab_renderer_data.h"

class TabStripModel;

void InstallPelvaBrowserWindowHooks();

// The builder's changed start: a placeholder's data is its shared tab's,
// while "PelvaSharedPinnedTabs" is on; nullopt leaves the platform's.
std::optional<TabRendererData> GetPelvaTabRendererData(
    const TabStripModel* model,
    int index);

#endif  // BROWSER_UI_PELVA_BROWSER_WINDOW_HOOKS_H_
