/*
 * Holds one contents view as a child and derives the preferred size from it. The old contents
 * leave before new ones are added, which keeps a single child.
 */
#include "ui/views/controls/scroll_view.h"

#include <algorithm>
#include <utility>

#include "base/check.h"

namespace views {

ScrollView::ScrollView() = default;
ScrollView::~ScrollView() = default;

void ScrollView::SetContentsImpl(std::unique_ptr<View> contents) {
  if (contents_) {
    RemoveChildViewT(contents_);
  }
  contents_ = AddChildView(std::move(contents));
}

void ScrollView::ClipHeightTo(int min_height, int max_height) {
  CHECK(0 <= min_height && min_height <= max_height);
  min_height_ = min_height;
  max_height_ = max_height;
}

gfx::Size ScrollView::CalculatePreferredSize() const {
  gfx::Size size = contents_ ? contents_->GetPreferredSize() : gfx::Size();
  // Negative means never clipped. After ClipHeightTo(0, 350), contents 500 high give 350.
  if (min_height_ >= 0) {
    size.set_height(std::clamp(size.height(), min_height_, max_height_));
  }
  return size;
}

}  // namespace views
