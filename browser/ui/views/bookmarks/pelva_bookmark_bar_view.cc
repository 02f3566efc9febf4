#include "browser/ui/views/bookmarks/pelva_bookmark_bar_view.h"

#include <algorithm>
#include <memory>

#include "browser/ui/views/bookmarks/bookmark_bar_instructions_view.h"
#include "components/bookmarks/browser/bookmark_model.h"

namespace {

// Between the left-side items and the empty-state view.
constexpr int kInstructionsPadding = 6;

}  // namespace

PelvaBookmarkBarView::~PelvaBookmarkBarView() = default;

void PelvaBookmarkBarView::LayoutBookmarkBarInstructions(int x,
                                                         int y,
                                                         int height,
                                                         int width_left) {
  const bool empty = bookmark_model()->loaded() &&
                     bookmark_model()->bookmark_bar_node()->children().empty();
  views::View* instructions = nullptr;
  for (const std::unique_ptr<views::View>& child : children()) {
    if (child->GetID() == kBookmarkBarInstructionsViewId) {
      instructions = child.get();
      break;
    }
  }
  if (!empty) {
    if (instructions) {
      instructions->SetVisible(false);
    }
    return;
  }
  if (!instructions) {
    instructions =
        AddChildView(std::make_unique<BookmarkBarInstructionsView>(browser()));
  }
  instructions->SetVisible(true);
  // The padding comes out of the width left, so the view never reaches
  // into the right-side items.
  const int width =
      std::clamp(width_left - kInstructionsPadding, 0,
                 std::max(0, instructions->GetPreferredSize().width()));
  instructions->SetBoundsRect(
      gfx::Rect(x + kInstructionsPadding, y, width, height));
}
