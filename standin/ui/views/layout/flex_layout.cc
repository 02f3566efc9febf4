/*
 * Sets the visible children in a single run at their preferred sizes, margins included. The run is
 * first measured as a whole to find where it starts, then each child is placed and moves the
 * position on by its full extent. Sizes are not fitted to the host, so a run that is too long goes
 * past its edges. The host's insets are added to the preferred size and are already off the
 * contents bounds used for placing.
 */
#include "ui/views/layout/flex_layout.h"

#include <algorithm>

#include "ui/views/view_class_properties.h"

namespace views {

namespace {

// A child's extent along and across the layout's axis, margins included
// (`lead` the margin before it along the axis).
struct Extent {
  int main = 0;
  int cross = 0;
  int lead = 0;
  int cross_lead = 0;
};

// In a vertical layout, a 50 x 20 child with margins of 3 above, 5 below and 2 on the left gives
// main 28, cross 52, lead 3 and cross_lead 2.
Extent ExtentOf(const View* child, bool vertical) {
  const gfx::Size size = child->GetPreferredSize();
  const gfx::Insets* set = child->GetProperty(kMarginsKey);
  const gfx::Insets m = set ? *set : gfx::Insets();
  return vertical ? Extent{size.height() + m.top() + m.bottom(),
                           size.width() + m.left() + m.right(), m.top(),
                           m.left()}
                  : Extent{size.width() + m.left() + m.right(),
                           size.height() + m.top() + m.bottom(), m.left(),
                           m.top()};
}

// Where a run of `size` starts in `available` for `alignment`.
int Offset(LayoutAlignment alignment, int available, int size) {
  switch (alignment) {
    case LayoutAlignment::kStart:
      return 0;
    case LayoutAlignment::kCenter:
      // Negative when the run is too long: 120 in 100 starts at -10 and sticks out equally at both
      // ends.
      return (available - size) / 2;
    case LayoutAlignment::kEnd:
      return available - size;
  }
  return 0;
}

// The children's run along the axis and its widest extent across it.
gfx::Size RunOf(const View* host, bool vertical) {
  int main = 0;
  int cross = 0;
  for (const auto& child : host->children()) {
    if (child->GetVisible()) {
      const Extent extent = ExtentOf(child.get(), vertical);
      main += extent.main;
      cross = std::max(cross, extent.cross);
    }
  }
  return vertical ? gfx::Size(cross, main) : gfx::Size(main, cross);
}

}  // namespace

// The setters only store their value and lay nothing out; a change shows at the host's next
// layout.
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
  const gfx::Size run =
      RunOf(host, orientation_ == LayoutOrientation::kVertical);
  const gfx::Insets insets = host->GetInsets();
  return gfx::Size(run.width() + insets.left() + insets.right(),
                   run.height() + insets.top() + insets.bottom());
}

void FlexLayout::Layout(View* host) {
  const bool vertical = orientation_ == LayoutOrientation::kVertical;
  const gfx::Rect area = host->GetContentsBounds();
  const int area_main = vertical ? area.height() : area.width();
  const int area_cross = vertical ? area.width() : area.height();
  const gfx::Size run = RunOf(host, vertical);
  int position =
      Offset(main_, area_main, vertical ? run.height() : run.width());
  for (const auto& child : host->children()) {
    if (!child->GetVisible()) {
      continue;
    }
    const Extent extent = ExtentOf(child.get(), vertical);
    const int along = position + extent.lead;
    // Margins take part in the alignment: centred in 100, a child of 20 with 10 before it has
    // extent 30, which starts at 35, so the view sits at 45.
    const int across =
        Offset(cross_, area_cross, extent.cross) + extent.cross_lead;
    const gfx::Size size = child->GetPreferredSize();
    child->SetBoundsRect(
        vertical ? gfx::Rect(area.x() + across, area.y() + along, size.width(),
                             size.height())
                 : gfx::Rect(area.x() + along, area.y() + across, size.width(),
                             size.height()));
    // Margins of neighbours add up: 4 after one child and 6 before the next leave 10.
    position += extent.main;
  }
}

}  // namespace views
