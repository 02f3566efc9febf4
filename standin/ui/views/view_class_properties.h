// The views' class properties that callers set.
//
//   label->SetProperty(views::kMarginsKey, gfx::Insets::TLBR(0, 0, 10, 0));
//
// Constants.

#ifndef STANDIN_UI_VIEWS_VIEW_CLASS_PROPERTIES_H_
#define STANDIN_UI_VIEWS_VIEW_CLASS_PROPERTIES_H_

#include "ui/base/class_property.h"
#include "ui/gfx/geometry/insets.h"

namespace views {

inline constexpr ui::ClassProperty<gfx::Insets*> kMarginsKeyData{"kMarginsKey"};
// The space a view asks to keep around it within its parent's layout.
inline constexpr const ui::ClassProperty<gfx::Insets*>* kMarginsKey =
    &kMarginsKeyData;

}  // namespace views

#endif  // STANDIN_UI_VIEWS_VIEW_CLASS_PROPERTIES_H_
