/*
 * Fills a view with a text label and a link, then sizes, places and colours them. Measuring and
 * layout both walk the child list in order, so the order of the AddChildView() calls in the
 * constructor is the order on screen. The view owns both children and keeps plain pointers to them
 * for recolouring on a theme change. A click runs from the link's callback through LinkClicked()
 * to the import dialog.
 */
#include "browser/ui/views/bookmarks/bookmark_bar_instructions_view.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>

#include "base/functional/bind.h"
#include "chrome/browser/ui/chrome_pages.h"
#include "ui/base/l10n/l10n_util.h"
#include "ui/color/color_provider.h"
#include "ui/views/controls/label.h"
#include "ui/views/controls/link.h"

BookmarkBarInstructionsView::BookmarkBarInstructionsView(Browser* browser)
    : browser_(browser) {
  SetID(kBookmarkBarInstructionsViewId);

  instructions_ = AddChildView(std::make_unique<views::Label>(
      l10n_util::GetStringUTF16(IDS_PELVA_BOOKMARK_BAR_NO_ITEMS),
      views::style::CONTEXT_LABEL, views::style::STYLE_PRIMARY));
  // Turned off so that the colour set in OnThemeChanged() is drawn as it is, not shifted for
  // contrast with the background.
  instructions_->SetAutoColorReadabilityEnabled(false);
  instructions_->SetHorizontalAlignment(views::HorizontalAlignment::kLeft);

  import_link_ = AddChildView(std::make_unique<views::Link>(
      l10n_util::GetStringUTF16(IDS_PELVA_BOOKMARK_BAR_IMPORT_LINK),
      views::style::CONTEXT_LABEL, views::style::STYLE_LINK));
  // Unretained is enough because the view owns the link and the link holds the callback.
  import_link_->SetCallback(base::BindRepeating(
      [](BookmarkBarInstructionsView* view, const ui::Event&) {
        view->LinkClicked();
      },
      base::Unretained(this)));
  import_link_->SetFocusBehavior(FocusBehavior::NEVER);
  import_link_->set_context_menu_controller(this);
  import_link_->SetAutoColorReadabilityEnabled(false);
  import_link_->SetHorizontalAlignment(views::HorizontalAlignment::kLeft);
}

BookmarkBarInstructionsView::~BookmarkBarInstructionsView() = default;

// static
int BookmarkBarInstructionsView::GetSpaceWidth() {
  static const int width =
      views::Label(u" ", views::style::CONTEXT_DIALOG_BODY_TEXT,
                   views::style::STYLE_PRIMARY)
          .GetPreferredSize()
          .width();
  return width;
}

gfx::Size BookmarkBarInstructionsView::CalculatePreferredSize() const {
  // The sums run in 64 bits so that large child sizes can't overflow an int; the totals are cut to
  // the int range at the end.
  int64_t width = 0;
  int64_t height = 0;
  for (const auto& child : children()) {
    const gfx::Size size = child->GetPreferredSize();
    width += size.width();
    height = std::max<int64_t>(height, size.height());
  }
  if (!children().empty()) {
    // There is one gap fewer than there are children; the check above keeps size() - 1 from
    // wrapping round when there are none.
    width += int64_t{GetSpaceWidth()} *
             static_cast<int64_t>(children().size() - 1);
  }
  const gfx::Insets insets = GetInsets();
  constexpr int64_t kMax = std::numeric_limits<int>::max();
  return gfx::Size(
      static_cast<int>(std::clamp<int64_t>(width + insets.width(), 0, kMax)),
      static_cast<int>(
          std::clamp<int64_t>(height + insets.height(), 0, kMax)));
}

void BookmarkBarInstructionsView::Layout() {
  constexpr int64_t kMax = std::numeric_limits<int>::max();
  int64_t x = 0;
  for (const auto& child : children()) {
    // A child past the right edge gets width 0, not a negative one. In a view 150 wide whose
    // children want 120 and 60, the second gets 30 less one space.
    const int64_t left = std::max<int64_t>(int64_t{width()} - x, 0);
    const int child_width = static_cast<int>(
        std::min<int64_t>(child->GetPreferredSize().width(), left));
    child->SetBoundsRect(
        gfx::Rect(static_cast<int>(x), 0, child_width, height()));
    x = std::min(x + child_width + GetSpaceWidth(), kMax);
  }
}

void BookmarkBarInstructionsView::OnThemeChanged() {
  views::View::OnThemeChanged();
  const ui::ColorProvider* provider = GetColorProvider();
  instructions_->SetEnabledColor(
      provider ? provider->GetColor(kColorBookmarkBarInstructionsText)
               : ui::kPlaceholderColor);
  // Without a provider the link keeps the colour it has, while the label falls back to the
  // placeholder.
  if (provider && import_link_) {
    import_link_->SetEnabledColor(
        provider->GetColor(kColorBookmarkBarInstructionsLink));
  }
}

void BookmarkBarInstructionsView::ShowContextMenuForViewImpl(
    views::View* source,
    const gfx::Point& point,
    ui::mojom::MenuSourceType source_type) {}

void BookmarkBarInstructionsView::LinkClicked() {
  chrome::ShowImportDialog(browser_);
}
