#include "ui/views/bubble/bubble_dialog_delegate_view.h"

#include <algorithm>

namespace views {

// static
int BubbleDialogDelegateView::SnapDialogWidth(int width) {
  static constexpr int kSnapWidths[] = {320, 448, 512};
  for (int snap : kSnapWidths) {
    if (width <= snap) {
      return snap;
    }
  }
  return width;
}

BubbleDialogDelegateView::BubbleDialogDelegateView() = default;

BubbleDialogDelegateView::~BubbleDialogDelegateView() = default;

void BubbleDialogDelegateView::SetFootnoteView(std::unique_ptr<View> footnote) {
  footnote_ = std::move(footnote);
}

void BubbleDialogDelegateView::SizeToContents() {
  ++size_to_contents_count_;
  SizeToPreferredSize();
}

gfx::Size BubbleDialogDelegateView::CalculatePreferredSize() const {
  int width = 0;
  int height = 0;
  for (const auto& child : children()) {
    if (!child->GetVisible()) {
      continue;
    }
    const gfx::Size size = child->GetPreferredSize();
    width = std::max(width, size.width());
    height += size.height();
  }
  if (fixed_width_) {
    return gfx::Size(fixed_width_, height + margins_.height());
  }
  return gfx::Size(width + margins_.width(), height + margins_.height());
}

}  // namespace views
