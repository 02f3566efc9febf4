// Lays the host's visible children out one after another along an axis at
// their preferred sizes plus their margins (views::kMarginsKey), the run
// placed along the main axis and each child across it by the alignments.
// Nothing flexes: the stand-in's callers want fixed-size runs.
//
//   auto* layout = view->SetLayoutManager(std::make_unique<views::FlexLayout>());
//   layout->SetOrientation(views::LayoutOrientation::kVertical)
//       .SetMainAxisAlignment(views::LayoutAlignment::kCenter);
//
// Threading: the UI thread.

#ifndef STANDIN_UI_VIEWS_LAYOUT_FLEX_LAYOUT_H_
#define STANDIN_UI_VIEWS_LAYOUT_FLEX_LAYOUT_H_

#include "ui/views/layout/layout_types.h"
#include "ui/views/view.h"

namespace views {

class FlexLayout : public LayoutManager {
 public:
  FlexLayout& SetOrientation(LayoutOrientation orientation);
  FlexLayout& SetMainAxisAlignment(LayoutAlignment alignment);
  FlexLayout& SetCrossAxisAlignment(LayoutAlignment alignment);
  LayoutOrientation orientation() const { return orientation_; }
  LayoutAlignment main_axis_alignment() const { return main_; }
  LayoutAlignment cross_axis_alignment() const { return cross_; }

  gfx::Size GetPreferredSize(const View* host) const override;
  void Layout(View* host) override;

 private:
  LayoutOrientation orientation_ = LayoutOrientation::kHorizontal;
  LayoutAlignment main_ = LayoutAlignment::kStart;
  LayoutAlignment cross_ = LayoutAlignment::kStart;
};

}  // namespace views

#endif  // STANDIN_UI_VIEWS_LAYOUT_FLEX_LAYOUT_H_
