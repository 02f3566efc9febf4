// Lays children out in a row or a column with insets, space between them
// and flex: children with flex share what is left along the main axis.
//
//   auto* layout = view->SetLayoutManager(std::make_unique<views::BoxLayout>(
//       views::BoxLayout::Orientation::kHorizontal, gfx::Insets(), 6));
//   layout->SetFlexForView(combobox, 1);
//
// Threading: the UI thread.

#ifndef STANDIN_UI_VIEWS_LAYOUT_BOX_LAYOUT_H_
#define STANDIN_UI_VIEWS_LAYOUT_BOX_LAYOUT_H_

#include <map>

#include "ui/gfx/geometry/insets.h"
#include "ui/views/view.h"

namespace views {

class BoxLayout : public LayoutManager {
 public:
  enum class Orientation { kHorizontal, kVertical };
  enum class CrossAxisAlignment { kStretch, kStart, kCenter, kEnd };
  // Where the children sit along the main axis when room is left over.
  enum class MainAxisAlignment { kStart, kCenter, kEnd };

  explicit BoxLayout(Orientation orientation = Orientation::kHorizontal,
                     const gfx::Insets& inside_border_insets = gfx::Insets(),
                     int between_child_spacing = 0);
  ~BoxLayout() override;

  void SetFlexForView(const View* view, int flex);
  int GetFlexForView(const View* view) const;
  void set_cross_axis_alignment(CrossAxisAlignment alignment) {
    cross_axis_alignment_ = alignment;
  }
  CrossAxisAlignment cross_axis_alignment() const {
    return cross_axis_alignment_;
  }
  Orientation orientation() const { return orientation_; }
  const gfx::Insets& inside_border_insets() const { return insets_; }
  int between_child_spacing() const { return spacing_; }

  // LayoutManager:
  gfx::Size GetPreferredSize(const View* host) const override;
  void Layout(View* host) override;

  void set_main_axis_alignment(MainAxisAlignment alignment) {
    main_axis_alignment_ = alignment;
  }
  MainAxisAlignment main_axis_alignment() const {
    return main_axis_alignment_;
  }

 private:
  const Orientation orientation_;
  const gfx::Insets insets_;
  const int spacing_;
  CrossAxisAlignment cross_axis_alignment_ = CrossAxisAlignment::kStretch;
  MainAxisAlignment main_axis_alignment_ = MainAxisAlignment::kStart;
  std::map<const View*, int> flex_;
};

}  // namespace views

#endif  // STANDIN_UI_VIEWS_LAYOUT_BOX_LAYOUT_H_
