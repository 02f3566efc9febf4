// The border of a bubble: where its arrow sits.
//
//   manager->ShowBubble(std::nullopt, views::BubbleBorder::TOP_RIGHT, {});
//
// Threading: the UI thread.

#ifndef STANDIN_UI_VIEWS_BUBBLE_BUBBLE_BORDER_H_
#define STANDIN_UI_VIEWS_BUBBLE_BUBBLE_BORDER_H_

namespace views {

class BubbleBorder {
 public:
  // The edge the arrow is on, then its place along that edge.
  enum Arrow {
    TOP_LEFT,
    TOP_RIGHT,
    BOTTOM_LEFT,
    BOTTOM_RIGHT,
    LEFT_TOP,
    RIGHT_TOP,
    LEFT_BOTTOM,
    RIGHT_BOTTOM,
    TOP_CENTER,
    BOTTOM_CENTER,
    LEFT_CENTER,
    RIGHT_CENTER,
    NONE,
    FLOAT,
  };
};

}  // namespace views

#endif  // STANDIN_UI_VIEWS_BUBBLE_BUBBLE_BORDER_H_
