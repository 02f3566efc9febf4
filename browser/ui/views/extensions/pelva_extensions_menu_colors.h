// The extensions menu's accent: the pin icon and the site-settings
// toggle's on-state track.
//
// Constants.

#ifndef BROWSER_UI_VIEWS_EXTENSIONS_PELVA_EXTENSIONS_MENU_COLORS_H_
#define BROWSER_UI_VIEWS_EXTENSIONS_PELVA_EXTENSIONS_MENU_COLORS_H_

#include "ui/color/color_id.h"

enum PelvaExtensionsMenuColorIds : ui::ColorId {
  kColorExtensionsMenuAccent = 1642,
};

#endif  // BROWSER_UI_VIEWS_EXTENSIONS_PELVA_EXTENSIONS_MENU_COLORS_H_
