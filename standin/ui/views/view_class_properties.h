// The views' class properties that callers set.
//
//   label->SetProperty(views::kMarginsKey, gfx::Insets::TLBR(0, 0, 10, 0));
//   empty_area->SetProperty(views::kHitTestComponentKey, HTCAPTION);
//
// Constants.

#ifndef STANDIN_UI_VIEWS_VIEW_CLASS_PROPERTIES_H_
#define STANDIN_UI_VIEWS_VIEW_CLASS_PROPERTIES_H_

#include "ui/base/class_property.h"
#include "ui/base/interaction/element_identifier.h"
#include "ui/gfx/geometry/insets.h"

namespace views {

class HighlightPathGenerator;

inline constexpr ui::ClassProperty<gfx::Insets*> kMarginsKeyData{"kMarginsKey"};
// The space a view asks to keep around it within its parent's layout.
inline constexpr const ui::ClassProperty<gfx::Insets*>* kMarginsKey =
    &kMarginsKeyData;

inline constexpr ui::ClassProperty<int> kHitTestComponentKeyData{
    "kHitTestComponentKey"};
// The window part (a hit-test code, ui/base/hit_test.h) that a point on the
// view stands for, such as the caption for a toolbar's empty area.
inline constexpr const ui::ClassProperty<int>* kHitTestComponentKey =
    &kHitTestComponentKeyData;

inline constexpr ui::ClassProperty<ui::ElementIdentifier>
    kElementIdentifierKeyData{"kElementIdentifierKey"};
// The name by which other code finds the view (ui/base/interaction).
inline constexpr const ui::ClassProperty<ui::ElementIdentifier>*
    kElementIdentifierKey = &kElementIdentifierKeyData;

inline constexpr ui::ClassProperty<HighlightPathGenerator*>
    kHighlightPathGeneratorKeyData{"kHighlightPathGeneratorKey"};
// The shape of the view's focus ring and ink-drop highlight; the view owns
// the generator.
inline constexpr const ui::ClassProperty<HighlightPathGenerator*>*
    kHighlightPathGeneratorKey = &kHighlightPathGeneratorKeyData;

}  // namespace views

#endif  // STANDIN_UI_VIEWS_VIEW_CLASS_PROPERTIES_H_
