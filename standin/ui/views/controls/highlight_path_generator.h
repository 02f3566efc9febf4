// What gives a view the shape of its focus ring and ink-drop highlight. A
// view keeps its generator under views::kHighlightPathGeneratorKey.
//
//   view->SetProperty(views::kHighlightPathGeneratorKey,
//                     std::make_unique<MyPathGenerator>());
//
// Threading: the UI thread.

#ifndef STANDIN_UI_VIEWS_CONTROLS_HIGHLIGHT_PATH_GENERATOR_H_
#define STANDIN_UI_VIEWS_CONTROLS_HIGHLIGHT_PATH_GENERATOR_H_

#include "third_party/skia/include/core/SkPath.h"
#include "ui/gfx/geometry/insets.h"

namespace views {

class View;

class HighlightPathGenerator {
 public:
  HighlightPathGenerator() = default;
  HighlightPathGenerator(const HighlightPathGenerator&) = delete;
  HighlightPathGenerator& operator=(const HighlightPathGenerator&) = delete;
  virtual ~HighlightPathGenerator() = default;

  virtual SkPath GetHighlightPath(const View* view) = 0;
};

// A circle inscribed in the view's bounds, centred.
class CircleHighlightPathGenerator : public HighlightPathGenerator {
 public:
  SkPath GetHighlightPath(const View* view) override;
};

// Gives `view` a circular highlight.
void InstallCircleHighlightPathGenerator(View* view);

// A rounded rectangle inside the view's bounds less `insets`.
class RoundRectHighlightPathGenerator : public HighlightPathGenerator {
 public:
  RoundRectHighlightPathGenerator(const gfx::Insets& insets, int radius)
      : insets_(insets), radius_(radius) {}
  SkPath GetHighlightPath(const View* view) override;
  int radius() const { return radius_; }

 private:
  const gfx::Insets insets_;
  const int radius_;
};

void InstallRoundRectHighlightPathGenerator(View* view,
                                            const gfx::Insets& insets,
                                            int radius);

}  // namespace views

#endif  // STANDIN_UI_VIEWS_CONTROLS_HIGHLIGHT_PATH_GENERATOR_H_
