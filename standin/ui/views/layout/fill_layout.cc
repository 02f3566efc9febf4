#include "ui/views/layout/fill_layout.h"

#include <algorithm>
#include <memory>

namespace views {

FillLayout::FillLayout() = default;
FillLayout::~FillLayout() = default;

gfx::Size FillLayout::GetPreferredSize(const View* host) const {
  int width = 0;
  int height = 0;
  for (const std::unique_ptr<View>& child : host->children()) {
    if (!child->GetVisible()) {
      continue;
    }
    const gfx::Size size = child->GetPreferredSize();
    width = std::max(width, size.width());
    height = std::max(height, size.height());
  }
  return gfx::Size(width, height);
}

void FillLayout::Layout(View* host) {
  const gfx::Rect bounds(host->bounds().size());
  for (const std::unique_ptr<View>& child : host->children()) {
    if (child->GetVisible()) {
      child->SetBoundsRect(bounds);
    }
  }
}

}  // namespace views
