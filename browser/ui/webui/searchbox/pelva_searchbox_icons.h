// Images that the web-drawn searchbox shows for the system's vector icons,
// which it cannot draw itself. Asked only after the platform's own icons.
//
//   std::string path = GetPelvaSearchboxIconResourceName(icon);
//
// Threading: any thread; pure.

#ifndef BROWSER_UI_WEBUI_SEARCHBOX_PELVA_SEARCHBOX_ICONS_H_
#define BROWSER_UI_WEBUI_SEARCHBOX_PELVA_SEARCHBOX_ICONS_H_

#include <string>

#include "ui/gfx/vector_icon_types.h"

inline constexpr char kKivrenWindowTabNewIconResource[] =
    "//resources/pelva-icons/window-tab-new.svg";

// The resource path of the image for `icon`, or empty when it has none.
std::string GetPelvaSearchboxIconResourceName(const gfx::VectorIcon& icon);

#endif  // BROWSER_UI_WEBUI_SEARCHBOX_PELVA_SEARCHBOX_ICONS_H_
