// The ring drawn around a focused view: its shape comes from a highlight
// path generator, its colour from an id of the colour provider (none: the
// toolkit's). Installed on a view as a child; nothing is drawn.
//
//   views::FocusRing::Install(view);
//   views::FocusRing::Get(view)->SetColorId(kMyRingColor);
//
// Threading: the UI thread.

#ifndef STANDIN_UI_VIEWS_CONTROLS_FOCUS_RING_H_
#define STANDIN_UI_VIEWS_CONTROLS_FOCUS_RING_H_

#include <memory>
#include <optional>
#include <utility>

#include "ui/color/color_id.h"
#include "ui/views/controls/highlight_path_generator.h"
#include "ui/views/view.h"

namespace views {

class FocusRing : public View {
  VIEWS_METADATA("FocusRing", View)

 public:
  // Adds a ring to `host` unless it has one; returns the ring.
  static FocusRing* Install(View* host) {
    if (FocusRing* ring = Get(host)) {
      return ring;
    }
    return host->AddChildView(std::unique_ptr<FocusRing>(new FocusRing()));
  }
  // Null when `host` has none.
  static FocusRing* Get(View* host) {
    for (const auto& child : host->children()) {
      if (child->IsA(MetaData())) {
        return static_cast<FocusRing*>(child.get());
      }
    }
    return nullptr;
  }

  // Replaces the shape; the ring lays out and repaints.
  void SetPathGenerator(std::unique_ptr<HighlightPathGenerator> generator) {
    path_generator_ = std::move(generator);
    InvalidateLayout();
    SchedulePaint();
  }
  HighlightPathGenerator* path_generator() const {
    return path_generator_.get();
  }
  // A new colour repaints the ring.
  void SetColorId(std::optional<ui::ColorId> color_id) {
    if (color_id == color_id_) {
      return;
    }
    color_id_ = color_id;
    SchedulePaint();
  }
  std::optional<ui::ColorId> GetColorId() const { return color_id_; }

 private:
  FocusRing() { SetCanProcessEventsWithinSubtree(false); }

  std::unique_ptr<HighlightPathGenerator> path_generator_;
  std::optional<ui::ColorId> color_id_;
};

}  // namespace views

#endif  // STANDIN_UI_VIEWS_CONTROLS_FOCUS_RING_H_
