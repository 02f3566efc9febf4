#include "ui/views/controls/highlight_path_generator.h"

#include <algorithm>
#include <memory>

#include "third_party/skia/include/core/SkRect.h"
#include "ui/views/view.h"
#include "ui/views/view_class_properties.h"

namespace views {

SkPath CircleHighlightPathGenerator::GetHighlightPath(const View* view) {
  const gfx::Rect bounds = view->GetLocalBounds();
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

}  // namespace views
