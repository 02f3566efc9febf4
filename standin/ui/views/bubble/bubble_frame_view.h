// The frame of a bubble's widget: it holds the bubble's border, places the
// window beside the anchor through it, and paints it.
//
//   auto frame = std::make_unique<views::BubbleFrameView>();
//   frame->SetBubbleBorder(std::make_unique<views::BubbleBorder>(...));
//
// Threading: the UI thread.

#ifndef STANDIN_UI_VIEWS_BUBBLE_BUBBLE_FRAME_VIEW_H_
#define STANDIN_UI_VIEWS_BUBBLE_BUBBLE_FRAME_VIEW_H_

#include <memory>

#include "ui/gfx/geometry/rect.h"
#include "ui/gfx/geometry/size.h"
#include "ui/views/bubble/bubble_border.h"
#include "ui/views/window/non_client_view.h"

namespace views {

class BubbleFrameView : public NonClientFrameView {
  VIEWS_METADATA("BubbleFrameView", NonClientFrameView)

 public:
  BubbleFrameView();
  ~BubbleFrameView() override;

  // Replaces the border; the view owns it.
  void SetBubbleBorder(std::unique_ptr<BubbleBorder> border);
  // Null before one is set.
  BubbleBorder* bubble_border() const { return bubble_border_; }

  // The window's bounds for `contents_size` beside `anchor_rect` (screen
  // coordinates), as the border places it.
  // REQUIRES: a border is set (checked).
  gfx::Rect GetUpdatedWindowBounds(const gfx::Rect& anchor_rect,
                                   const gfx::Size& contents_size);

  // View: the border paints itself.
  void OnPaint(gfx::Canvas* canvas) override;

 private:
  BubbleBorder* bubble_border_ = nullptr;
};

}  // namespace views

#endif  // STANDIN_UI_VIEWS_BUBBLE_BUBBLE_FRAME_VIEW_H_
