// Gives every visible child the host's contents bounds; the preferred size is
// the largest visible child's plus the host's insets.
//
//   host->SetLayoutManager(std::make_unique<views::FillLayout>());
//
// Threading: the UI thread.

#ifndef STANDIN_UI_VIEWS_LAYOUT_FILL_LAYOUT_H_
#define STANDIN_UI_VIEWS_LAYOUT_FILL_LAYOUT_H_

#include "ui/views/view.h"

namespace views {

class FillLayout : public LayoutManager {
 public:
  gfx::Size GetPreferredSize(const View* host) const override;
  void Layout(View* host) override;
};

}  // namespace views

#endif  // STANDIN_UI_VIEWS_LAYOUT_FILL_LAYOUT_H_
