// The browser's vector icons that the system's views name.
//
//   const gfx::VectorIcon& icon = kIncognitoProfileIcon;
//
// Threading: constants only.

#ifndef STANDIN_CHROME_APP_VECTOR_ICONS_VECTOR_ICONS_H_
#define STANDIN_CHROME_APP_VECTOR_ICONS_VECTOR_ICONS_H_

#include "ui/gfx/vector_icon_types.h"

inline constexpr gfx::VectorIcon kCloseOldIcon{"close_old"};
// Other devices in the recent-tabs submenu.
inline constexpr gfx::VectorIcon kLaptopAndDesktopIcon{"laptop_and_desktop"};
inline constexpr gfx::VectorIcon kSmartphoneIcon{"smartphone"};
inline constexpr gfx::VectorIcon kTabletIcon{"tablet"};
inline constexpr gfx::VectorIcon kIncognitoProfileIcon{"incognito_profile"};

#endif  // STANDIN_CHROME_APP_VECTOR_ICONS_VECTOR_ICONS_H_
