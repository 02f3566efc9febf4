/*
 * Places visible children one after another along one axis and works out the size they need. Both
 * passes read preferred sizes through two helpers that swap width and height by orientation, so
 * the arithmetic is written once. The layout pass repeats the sum of the size pass and gives the
 * surplus either to the flexing children or, when none flexes, to the alignment offset. Invisible
 * children take neither room nor a gap.
 */
#include "ui/views/layout/box_layout.h"

#include <algorithm>

namespace views {
namespace {

int Main(const gfx::Size& size, BoxLayout::Orientation o) {
  return o == BoxLayout::Orientation::kHorizontal ? size.width()
                                                  : size.height();
}

int Cross(const gfx::Size& size, BoxLayout::Orientation o) {
  return o == BoxLayout::Orientation::kHorizontal ? size.height()
                                                  : size.width();
}

}  // namespace

BoxLayout::BoxLayout(Orientation orientation,
                     const gfx::Insets& inside_border_insets,
                     int between_child_spacing)
    : orientation_(orientation),
      insets_(inside_border_insets),
      spacing_(between_child_spacing) {}

BoxLayout::~BoxLayout() = default;

void BoxLayout::SetFlexForView(const View* view, int flex) {
  flex_[view] = flex;
}

// A view without an entry has flex 0 and so keeps its preferred extent along the main axis.
int BoxLayout::GetFlexForView(const View* view) const {
  auto it = flex_.find(view);
  return it == flex_.end() ? 0 : it->second;
}

// Adds the insets given to the constructor; the insets of the host's border are not read here.
gfx::Size BoxLayout::GetPreferredSize(const View* host) const {
  int main = 0;
  int cross = 0;
  int visible = 0;
  for (const auto& child : host->children()) {
    if (!child->GetVisible()) {
      continue;
    }
    const gfx::Size size = child->GetPreferredSize();
    main += Main(size, orientation_);
    cross = std::max(cross, Cross(size, orientation_));
    ++visible;
  }
  // Three visible children have two gaps. Without the test, a host with no visible child would
  // subtract one.
  if (visible > 1) {
    main += spacing_ * (visible - 1);
  }
  return orientation_ == Orientation::kHorizontal
             ? gfx::Size(main + insets_.width(), cross + insets_.height())
             : gfx::Size(cross + insets_.width(), main + insets_.height());
}

void BoxLayout::Layout(View* host) {
  const bool horizontal = orientation_ == Orientation::kHorizontal;
  const int available_main =
      (horizontal ? host->width() - insets_.width()
                  : host->bounds().height() - insets_.height());
  const int available_cross =
      (horizontal ? host->bounds().height() - insets_.height()
                  : host->width() - insets_.width());
  int preferred_main = 0;
  int total_flex = 0;
  int visible = 0;
  for (const auto& child : host->children()) {
    if (child->GetVisible()) {
      preferred_main += Main(child->GetPreferredSize(), orientation_);
      total_flex += GetFlexForView(child.get());
      ++visible;
    }
  }
  if (visible > 1) {
    preferred_main += spacing_ * (visible - 1);
  }
  // Never below 0: when the children need more than there is, none shrinks and the run goes past
  // the end.
  const int extra = std::max(0, available_main - preferred_main);
  int position = horizontal ? insets_.left() : insets_.top();
  // Flex takes up the room left; only without it do the children move.
  if (!total_flex && main_axis_alignment_ == MainAxisAlignment::kCenter) {
    position += extra / 2;
  } else if (!total_flex && main_axis_alignment_ == MainAxisAlignment::kEnd) {
    position += extra;
  }
  for (const auto& child : host->children()) {
    if (!child->GetVisible()) {
      continue;
    }
    const gfx::Size size = child->GetPreferredSize();
    int main = Main(size, orientation_);
    if (total_flex) {
      // Integer division rounds each share down: 100 left over among three children of flex 1
      // gives 33 each, and 1 stays unused at the end.
      main += extra * GetFlexForView(child.get()) / total_flex;
    }
    // Capping at the available extent keeps the centre and end offsets below from going negative.
    int cross = cross_axis_alignment_ == CrossAxisAlignment::kStretch
                    ? available_cross
                    : std::min(Cross(size, orientation_), available_cross);
    int offset = 0;
    if (cross_axis_alignment_ == CrossAxisAlignment::kCenter) {
      offset = (available_cross - cross) / 2;
    } else if (cross_axis_alignment_ == CrossAxisAlignment::kEnd) {
      offset = available_cross - cross;
    }
    if (horizontal) {
      child->SetBoundsRect(
          gfx::Rect(position, insets_.top() + offset, main, cross));
    } else {
      child->SetBoundsRect(
          gfx::Rect(insets_.left() + offset, position, cross, main));
    }
    position += main + spacing_;
  }
}

}  // namespace views
