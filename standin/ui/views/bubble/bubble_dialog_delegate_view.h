// A bubble: a contents view with margins, a footnote view below it that can
// be replaced, and an optional fixed width.
//
//   bubble->SetFootnoteView(std::move(label));
//   bubble->set_fixed_width(320);
//   bubble->SizeToContents();
//
// Threading: the UI thread.

#ifndef STANDIN_UI_VIEWS_BUBBLE_BUBBLE_DIALOG_DELEGATE_VIEW_H_
#define STANDIN_UI_VIEWS_BUBBLE_BUBBLE_DIALOG_DELEGATE_VIEW_H_

#include <memory>

#include "ui/gfx/geometry/insets.h"
#include "ui/views/view.h"

namespace views {

class BubbleDialogDelegateView : public View {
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
};

}  // namespace views

#endif  // STANDIN_UI_VIEWS_BUBBLE_BUBBLE_DIALOG_DELEGATE_VIEW_H_
