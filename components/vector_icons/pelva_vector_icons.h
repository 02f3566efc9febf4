// The system's own vector icons.
//
// Threading: constants only.

#ifndef COMPONENTS_VECTOR_ICONS_PELVA_VECTOR_ICONS_H_
#define COMPONENTS_VECTOR_ICONS_PELVA_VECTOR_ICONS_H_

#include "ui/gfx/vector_icon_types.h"

// The Kivren assistant's new-tab entry.
inline constexpr gfx::VectorIcon kKivrenWindowTabNewIcon{
    "kivren_window_tab_new"};

#endif  // COMPONENTS_VECTOR_ICONS_PELVA_VECTOR_ICONS_H_
