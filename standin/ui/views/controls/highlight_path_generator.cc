/*
 * Builds highlight outlines in the view's local coordinates and installs their generators as a
 * view property. The bounds are read on each GetHighlightPath call, so a path matches the view's
 * size at that moment and has to be asked for again after a resize.
 */
#include "ui/views/controls/highlight_path_generator.h"

#include <algorithm>
#include <memory>

#include "third_party/skia/include/core/SkRect.h"
#include "ui/views/view.h"
#include "ui/views/view_class_properties.h"

namespace views {

SkPath CircleHighlightPathGenerator::GetHighlightPath(const View* view) {
  const gfx::Rect bounds = view->GetLocalBounds();
  // The shorter side decides, so the circle fits: a 40x24 view gives diameter 24, radius 12 and a
  // left edge at (40 - 24) / 2 = 8.
  const float diameter = std::min(bounds.width(), bounds.height());
  const float radius = diameter / 2;
  SkPath path;
  path.addRoundRect(
      SkRect::MakeXYWH((bounds.width() - diameter) / 2,
                       (bounds.height() - diameter) / 2, diameter, diameter),
      radius, radius);
  return path;
}

void InstallCircleHighlightPathGenerator(View* view) {
  view->SetProperty(kHighlightPathGeneratorKey,
                    std::make_unique<CircleHighlightPathGenerator>());
}

SkPath RoundRectHighlightPathGenerator::GetHighlightPath(const View* view) {
  const gfx::Rect bounds = view->GetLocalBounds();
  SkPath path;
  // insets_.width() is left plus right. Insets larger than the view give an empty rectangle, not a
  // negative size.
  path.addRoundRect(
      SkRect::MakeXYWH(insets_.left(), insets_.top(),
                       std::max(bounds.width() - insets_.width(), 0),
                       std::max(bounds.height() - insets_.height(), 0)),
      radius_, radius_);
  return path;
}

void InstallRoundRectHighlightPathGenerator(View* view,
                                            const gfx::Insets& insets,
                                            int radius) {
  view->SetProperty(
      kHighlightPathGeneratorKey,
      std::make_unique<RoundRectHighlightPathGenerator>(insets, radius));
}

}  // namespace views
