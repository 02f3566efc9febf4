// The axis and alignment words that layouts share.
//
//   layout->SetOrientation(views::LayoutOrientation::kVertical);
//
// Threading: constants only.

#ifndef STANDIN_UI_VIEWS_LAYOUT_LAYOUT_TYPES_H_
#define STANDIN_UI_VIEWS_LAYOUT_LAYOUT_TYPES_H_

namespace views {

enum class LayoutOrientation { kHorizontal, kVertical };
enum class LayoutAlignment { kStart, kCenter, kEnd };

}  // namespace views

#endif  // STANDIN_UI_VIEWS_LAYOUT_LAYOUT_TYPES_H_
