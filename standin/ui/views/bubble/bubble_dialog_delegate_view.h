// A bubble: a dialog that is its own contents view, anchored to a view
// with an arrow, in a colour and with rounded corners; a contents view with
// margins, a footnote view below it that can be replaced, and an optional
// fixed width.
//
//   auto bubble = std::make_unique<MyBubble>(anchor, views::BubbleBorder::TOP_CENTER);
//   views::Widget* widget =
//       views::BubbleDialogDelegateView::CreateBubble(std::move(bubble));
//   widget->Show();
//
//   bubble->SetFootnoteView(std::move(label));
//   bubble->set_fixed_width(320);
//   bubble->SizeToContents();
//
// A bubble made by CreateBubble() is a bubble widget's delegate, parented
// to the anchor's widget, with a BubbleFrameView around it; SizeToContents()
// then places the window beside the anchor, and does again whenever the
// anchor view or its widget moves. A bubble that is merely some widget's
// contents view sizes only itself.
//
// Threading: the UI thread.

#ifndef STANDIN_UI_VIEWS_BUBBLE_BUBBLE_DIALOG_DELEGATE_VIEW_H_
#define STANDIN_UI_VIEWS_BUBBLE_BUBBLE_DIALOG_DELEGATE_VIEW_H_

#include <memory>

#include "ui/color/color_variant.h"
#include "ui/gfx/geometry/insets.h"
#include "ui/views/bubble/bubble_border.h"
#include "ui/views/view.h"
#include "ui/views/window/dialog_delegate.h"

namespace views {

class BubbleFrameView;
class NonClientFrameView;

class BubbleDialogDelegateView : public DialogDelegateView {
  VIEWS_METADATA("BubbleDialogDelegateView", View)

 public:
  // The platform's dialog width snapping: widths round up to these.
  static int SnapDialogWidth(int width);

  BubbleDialogDelegateView();
  ~BubbleDialogDelegateView() override;

  // Replaces (and destroys) any footnote.
  void SetFootnoteView(std::unique_ptr<View> footnote);
  View* GetFootnoteViewForTesting() const { return footnote_.get(); }

  const gfx::Insets& margins() const { return margins_; }
  void set_margins(const gfx::Insets& margins) { margins_ = margins; }
  // 0: none.
  void set_fixed_width(int width) { fixed_width_ = width; }
  int fixed_width() const { return fixed_width_; }
  // Sizes the bubble to its preferred size.
  void SizeToContents();
  int size_to_contents_count_for_testing() const {
    return size_to_contents_count_;
  }

 protected:
  // The fixed width when set, else the contents' width plus the margins.
  gfx::Size CalculatePreferredSize() const override;

 private:
  std::unique_ptr<View> footnote_;
  gfx::Insets margins_ = gfx::Insets::TLBR(16, 20, 16, 20);
  int fixed_width_ = 0;
  int size_to_contents_count_ = 0;

  // Anchoring, the arrow, colour and corners, and the bubble's widget.
 public:
  // `anchor_view` outlives the bubble or is cleared first.
  BubbleDialogDelegateView(View* anchor_view,
                           BubbleBorder::Arrow arrow,
                           BubbleBorder::Shadow shadow =
                               BubbleBorder::DIALOG_SHADOW);

  // Makes a bubble widget with `bubble` as its delegate and contents (the
  // widget's tree owns it from now on), parented to the anchor's widget,
  // and places it. Not shown yet.
  static Widget* CreateBubble(std::unique_ptr<BubbleDialogDelegateView> bubble);

  View* GetAnchorView() const { return anchor_view_; }
  BubbleBorder::Arrow arrow() const { return arrow_; }
  void SetArrow(BubbleBorder::Arrow arrow) { arrow_ = arrow; }
  // The anchor's bounds in screen coordinates; empty without an anchor.
  gfx::Rect GetAnchorRect() const;
  // 0: square corners.
  void set_corner_radius(int radius) { corner_radius_ = radius; }
  int GetCornerRadius() const { return corner_radius_; }
  void set_background_color(ui::ColorVariant color) { color_ = color; }
  const ui::ColorVariant& background_color() const { return color_; }

  // The widget the bubble is in (as delegate or as contents).
  Widget* GetWidget() { return View::GetWidget(); }
  const Widget* GetWidget() const { return View::GetWidget(); }
  // Null unless the bubble's widget has its frame.
  BubbleFrameView* GetBubbleFrameView();

  // WidgetDelegate: a BubbleFrameView with a BubbleBorder of the arrow,
  // shadow and colour, its corners rounded by the radius.
  std::unique_ptr<NonClientFrameView> CreateNonClientFrameView(
      Widget* widget) override;

 private:
  class AnchorObserver;

  std::unique_ptr<AnchorObserver> anchor_observer_;
  View* anchor_view_ = nullptr;
  BubbleBorder::Arrow arrow_ = BubbleBorder::TOP_LEFT;
  BubbleBorder::Shadow shadow_ = BubbleBorder::DIALOG_SHADOW;
  int corner_radius_ = 0;
  ui::ColorVariant color_ = SK_ColorWHITE;
};

}  // namespace views

#endif  // STANDIN_UI_VIEWS_BUBBLE_BUBBLE_DIALOG_DELEGATE_VIEW_H_
