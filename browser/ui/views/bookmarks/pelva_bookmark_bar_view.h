// The system's bookmark bar: while its folder is empty (once the bookmarks
// have loaded) it shows a BookmarkBarInstructionsView just after the
// left-side items. The view is made the first time it is needed, then only
// shown and hidden. The all-bookmarks (other bookmarks) button and its
// separator stay hidden while the profile turned the button off.
//
//   auto bar = std::make_unique<PelvaBookmarkBarView>(browser);
//
// `browser` and its profile outlive the bar. Threading: the UI thread.

#ifndef BROWSER_UI_VIEWS_BOOKMARKS_PELVA_BOOKMARK_BAR_VIEW_H_
#define BROWSER_UI_VIEWS_BOOKMARKS_PELVA_BOOKMARK_BAR_VIEW_H_

#include "chrome/browser/ui/views/bookmarks/bookmark_bar_view.h"
#include "components/prefs/pref_member.h"

class PelvaBookmarkBarView : public BookmarkBarView {
  VIEWS_METADATA_DECLARED_IN(
      "PelvaBookmarkBarView",
      "pelva/browser/ui/views/bookmarks/pelva_bookmark_bar_view",
      BookmarkBarView)

 public:
  explicit PelvaBookmarkBarView(Browser* browser);
  ~PelvaBookmarkBarView() override;

 protected:
  // BookmarkBarView:
  bool UpdateOtherAndManagedButtonsVisibility() override;
  void LayoutBookmarkBarInstructions(int x,
                                     int y,
                                     int height,
                                     int width_left) override;

 private:
  void OnShowAllBookmarksButtonChanged();

  BooleanPrefMember show_all_bookmarks_button_;
};

#endif  // BROWSER_UI_VIEWS_BOOKMARKS_PELVA_BOOKMARK_BAR_VIEW_H_
