#include "browser/ui/views/bookmarks/bookmark_bar_instructions_view.h"

namespace {

constexpr int kWidth = 240;
constexpr int kHeight = 20;

}  // namespace

BookmarkBarInstructionsView::BookmarkBarInstructionsView(Browser* browser)
    : browser_(browser) {
  SetID(kBookmarkBarInstructionsViewId);
}

BookmarkBarInstructionsView::~BookmarkBarInstructionsView() = default;

gfx::Size BookmarkBarInstructionsView::CalculatePreferredSize() const {
  return gfx::Size(kWidth, kHeight);
}
