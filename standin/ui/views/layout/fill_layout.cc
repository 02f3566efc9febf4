/*
 * Puts the visible children on top of one another in one rectangle and measures the host by the
 * largest of them plus the insets of its border.
 */
#include "ui/views/layout/fill_layout.h"

#include <algorithm>

namespace views {

gfx::Size FillLayout::GetPreferredSize(const View* host) const {
  int width = 0;
  int height = 0;
  for (const auto& child : host->children()) {
    if (!child->GetVisible()) {
      continue;
    }
    const gfx::Size size = child->GetPreferredSize();
    // Width and height are compared separately: children of 100 x 20 and 40 x 60 give 100 x 60.
    width = std::max(width, size.width());
    height = std::max(height, size.height());
  }
  const gfx::Insets insets = host->GetInsets();
  return gfx::Size(
      gfx::internal::ClampAdd(
          width, gfx::internal::ClampAdd(insets.left(), insets.right())),
      gfx::internal::ClampAdd(
          height, gfx::internal::ClampAdd(insets.top(), insets.bottom())));
}

void FillLayout::Layout(View* host) {
  const gfx::Rect contents = host->GetContentsBounds();
  for (const auto& child : host->children()) {
    if (child->GetVisible()) {
      child->SetBoundsRect(contents);
    }
  }
}

}  // namespace views
