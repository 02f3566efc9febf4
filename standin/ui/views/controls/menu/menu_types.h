// Where a menu opens beside the rectangle it is run at.
//
// Plain values.

#ifndef STANDIN_UI_VIEWS_CONTROLS_MENU_MENU_TYPES_H_
#define STANDIN_UI_VIEWS_CONTROLS_MENU_MENU_TYPES_H_

namespace views {

enum class MenuAnchorPosition {
  kTopLeft = 0,
  kTopRight = 1,
  kBottomCenter = 2,
};

}  // namespace views

#endif  // STANDIN_UI_VIEWS_CONTROLS_MENU_MENU_TYPES_H_
