/*
 * Adds two rules to the platform's bookmark bar: a preference that can hide the other-bookmarks
 * button, and an empty-state view placed during layout. The visibility override runs from the
 * constructor, from the preference's callback and wherever the base class calls it. The layout
 * override is handed a position and the width left there, and makes, shows or hides the view to
 * suit the model's current state.
 */
#include "browser/ui/views/bookmarks/pelva_bookmark_bar_view.h"

#include <algorithm>
#include <memory>

#include "base/functional/bind.h"
#include "browser/ui/views/bookmarks/bookmark_bar_instructions_view.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/ui/browser.h"
#include "components/bookmarks/browser/bookmark_model.h"
#include "components/constants/pref_names.h"

namespace {

// Between the left-side items and the empty-state view.
constexpr int kInstructionsPadding = 6;

}  // namespace

PelvaBookmarkBarView::PelvaBookmarkBarView(Browser* browser)
    : BookmarkBarView(browser) {
  show_all_bookmarks_button_.Init(
      kShowAllBookmarksButton, browser->profile()->GetPrefs(),
      base::BindRepeating(
          &PelvaBookmarkBarView::OnShowAllBookmarksButtonChanged,
          base::Unretained(this)));
  // The platform's bar ran only its own rule while it was made.
  if (bookmark_model()->loaded()) {
    // Virtual calls made inside the base constructor don't reach this class's override, so it is
    // run here once.
    UpdateOtherAndManagedButtonsVisibility();
  }
}

PelvaBookmarkBarView::~PelvaBookmarkBarView() = default;

bool PelvaBookmarkBarView::UpdateOtherAndManagedButtonsVisibility() {
  const bool changed =
      BookmarkBarView::UpdateOtherAndManagedButtonsVisibility();
  // The base rule goes first and may have shown the button again, so the preference is applied
  // after it. It can only hide: a button the base left hidden stays hidden.
  if (other_bookmarks_button()->GetVisible() &&
      !show_all_bookmarks_button_.GetValue()) {
    other_bookmarks_button()->SetVisible(false);
    bookmarks_separator()->SetVisible(false);
    return true;
  }
  return changed;
}

void PelvaBookmarkBarView::OnShowAllBookmarksButtonChanged() {
  if (!UpdateOtherAndManagedButtonsVisibility()) {
    return;
  }
  Layout();
  SchedulePaint();
}

void PelvaBookmarkBarView::LayoutBookmarkBarInstructions(int x,
                                                         int y,
                                                         int height,
                                                         int width_left) {
  // A model that is still loading counts as not empty, so the hint doesn't show before the
  // bookmarks are known.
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
  // A width_left of 100 allows at most 94, and one of 4 gives 0, since 4 - 6 is raised to zero.
  instructions->SetBoundsRect(
      gfx::Rect(x + kInstructionsPadding, y, width, height));
}
