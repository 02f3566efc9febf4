#include "ui/views/layout/flex_layout.h"

#include <algorithm>

#include "ui/views/view_class_properties.h"

namespace views {

namespace {

gfx::Insets MarginsOf(const View* child) {
  const gfx::Insets* margins = child->GetProperty(kMarginsKey);
  return margins ? *margins : gfx::Insets();
}

// Where a run of `size` starts in `available` for `alignment`.
int Offset(LayoutAlignment alignment, int available, int size) {
  switch (alignment) {
    case LayoutAlignment::kStart:
      return 0;
    case LayoutAlignment::kCenter:
      return (available - size) / 2;
    case LayoutAlignment::kEnd:
      return available - size;
  }
  return 0;
}

}  // namespace

FlexLayout& FlexLayout::SetOrientation(LayoutOrientation orientation) {
  orientation_ = orientation;
  return *this;
}

FlexLayout& FlexLayout::SetMainAxisAlignment(LayoutAlignment alignment) {
  main_ = alignment;
  return *this;
}

FlexLayout& FlexLayout::SetCrossAxisAlignment(LayoutAlignment alignment) {
  cross_ = alignment;
  return *this;
}

gfx::Size FlexLayout::GetPreferredSize(const View* host) const {
  const bool vertical = orientation_ == LayoutOrientation::kVertical;
  int main = 0;
  int cross = 0;
  for (const auto& child : host->children()) {
    if (!child->GetVisible()) {
      continue;
    }
    const gfx::Size size = child->GetPreferredSize();
    const gfx::Insets m = MarginsOf(child.get());
    if (vertical) {
      main += size.height() + m.top() + m.bottom();
      cross = std::max(cross, size.width() + m.left() + m.right());
    } else {
      main += size.width() + m.left() + m.right();
      cross = std::max(cross, size.height() + m.top() + m.bottom());
    }
  }
  const gfx::Insets insets = host->GetInsets();
  return vertical ? gfx::Size(cross + insets.left() + insets.right(),
                              main + insets.top() + insets.bottom())
                  : gfx::Size(main + insets.left() + insets.right(),
                              cross + insets.top() + insets.bottom());
}

void FlexLayout::Layout(View* host) {
  const bool vertical = orientation_ == LayoutOrientation::kVertical;
  const gfx::Rect area = host->GetContentsBounds();
  const gfx::Insets insets = host->GetInsets();
  const gfx::Size run = GetPreferredSize(host);
  const int run_main = vertical ? run.height() - insets.top() - insets.bottom()
                                : run.width() - insets.left() - insets.right();
  int position =
      Offset(main_, vertical ? area.height() : area.width(), run_main);
  for (const auto& child : host->children()) {
    if (!child->GetVisible()) {
      continue;
    }
    const gfx::Size size = child->GetPreferredSize();
    const gfx::Insets m = MarginsOf(child.get());
    if (vertical) {
      position += m.top();
      const int x = Offset(cross_, area.width(),
                           size.width() + m.left() + m.right()) +
                    m.left();
      child->SetBoundsRect(gfx::Rect(area.x() + x, area.y() + position,
                                     size.width(), size.height()));
      position += size.height() + m.bottom();
    } else {
      position += m.left();
      const int y = Offset(cross_, area.height(),
                           size.height() + m.top() + m.bottom()) +
                    m.top();
      child->SetBoundsRect(gfx::Rect(area.x() + position, area.y() + y,
                                     size.width(), size.height()));
      position += size.width() + m.right();
    }
  }
}

}  // namespace views
