// The browser's colours for a colour mode, as one mixer above the native
// UI's.
//
//   ui::AddUiColorMixer(&provider, key);
//   AddChromeColorMixer(&provider, key);
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_COLOR_CHROME_COLOR_MIXER_H_
#define STANDIN_CHROME_BROWSER_UI_COLOR_CHROME_COLOR_MIXER_H_

#include "ui/color/color_provider.h"

void AddChromeColorMixer(ui::ColorProvider* provider,
                         const ui::ColorProviderKey& key);

#endif  // STANDIN_CHROME_BROWSER_UI_COLOR_CHROME_COLOR_MIXER_H_
