// The platform's vector icons that the system's views name.
//
//   const gfx::VectorIcon& icon = vector_icons::kInfoOldIcon;
//
// Threading: constants only.

#ifndef STANDIN_COMPONENTS_VECTOR_ICONS_VECTOR_ICONS_H_
#define STANDIN_COMPONENTS_VECTOR_ICONS_VECTOR_ICONS_H_

#include "ui/gfx/vector_icon_types.h"

namespace vector_icons {

inline constexpr gfx::VectorIcon kInfoOldIcon{"info_old"};
inline constexpr gfx::VectorIcon kCloseChromeRefreshOldIcon{
    "close_chrome_refresh_old"};
inline constexpr gfx::VectorIcon kChromiumMinimizeOldIcon{
    "chromium_minimize_old"};

}  // namespace vector_icons

#endif  // STANDIN_COMPONENTS_VECTOR_ICONS_VECTOR_ICONS_H_
