// What the bookmark bar shows in place of bookmark buttons while its
// folder is empty: a line of hint text and, one space further, a link that
// opens the import-data page. The bar finds it among its children by its
// view id. Right-clicking it opens no menu, and tabbing never stops on the
// link.
//
//   bar->AddChildView(std::make_unique<BookmarkBarInstructionsView>(browser));
//
// `browser` outlives the view. Threading: the UI thread.

#ifndef BROWSER_UI_VIEWS_BOOKMARKS_BOOKMARK_BAR_INSTRUCTIONS_VIEW_H_
#define BROWSER_UI_VIEWS_BOOKMARKS_BOOKMARK_BAR_INSTRUCTIONS_VIEW_H_

#include "ui/color/color_id.h"
#include "ui/views/context_menu_controller.h"
#include "ui/views/view.h"

class Browser;

namespace views {
class Label;
class Link;
}  // namespace views

inline constexpr int kBookmarkBarInstructionsViewId = 100001;

// The hint's and the link's texts.
inline constexpr int IDS_PELVA_BOOKMARK_BAR_IMPORT_LINK = 316;
inline constexpr int IDS_PELVA_BOOKMARK_BAR_NO_ITEMS = 317;

// The system's colour ids of the hint and its link.
enum BookmarkBarInstructionsColorIds : ui::ColorId {
  kColorBookmarkBarInstructionsText = 1633,
  kColorBookmarkBarInstructionsLink = 1634,
};

class BookmarkBarInstructionsView : public views::View,
                                    public views::ContextMenuController {
  VIEWS_METADATA_DECLARED_IN(
      "BookmarkBarInstructionsView",
      "pelva/browser/ui/views/bookmarks/bookmark_bar_instructions_view",
      views::View)

 public:
  explicit BookmarkBarInstructionsView(Browser* browser);
  BookmarkBarInstructionsView(const BookmarkBarInstructionsView&) = delete;
  BookmarkBarInstructionsView& operator=(const BookmarkBarInstructionsView&) =
      delete;
  ~BookmarkBarInstructionsView() override;

  // The width of one space of the bar's text, measured once per process.
  static int GetSpaceWidth();

  views::Label* instructions() const { return instructions_; }
  views::Link* import_link() const { return import_link_; }

  // views::View: left to right, one space apart, each child cut to the
  // width left.
  void Layout() override;
  void OnThemeChanged() override;

 protected:
  gfx::Size CalculatePreferredSize() const override;

  // views::ContextMenuController: no menu.
  void ShowContextMenuForViewImpl(
      views::View* source,
      const gfx::Point& point,
      ui::mojom::MenuSourceType source_type) override;

 private:
  void LinkClicked();

  Browser* const browser_;
  views::Label* instructions_ = nullptr;
  views::Link* import_link_ = nullptr;
};

#endif  // BROWSER_UI_VIEWS_BOOKMARKS_BOOKMARK_BAR_INSTRUCTIONS_VIEW_H_
