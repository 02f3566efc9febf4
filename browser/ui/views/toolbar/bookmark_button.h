// The toolbar's star: bookmarks the current page, or, when the active tab's
// page is bookmarked, shows so and offers to edit the bookmark. One active
// flag picks the icon and the tooltip; whoever changes it runs
// UpdateImageAndText().
//
//   auto* star = toolbar->AddChildView(
//       std::make_unique<PelvaBookmarkButton>(std::move(pressed)));
//   star->SetActive(true);
//   star->UpdateImageAndText();
//
// Threading: the UI thread.

#ifndef BROWSER_UI_VIEWS_TOOLBAR_BOOKMARK_BUTTON_H_
#define BROWSER_UI_VIEWS_TOOLBAR_BOOKMARK_BUTTON_H_

#include "browser/ui/views/toolbar/pelva_toolbar_button.h"

class PelvaBookmarkButton : public ToolbarButton {
  VIEWS_METADATA_DECLARED_IN("PelvaBookmarkButton",
                             "pelva/browser/ui/views/toolbar/bookmark_button",
                             ToolbarButton)

 public:
  // The toolbar runs the bookmark-this-tab command from `callback`; the
  // button's tag names that command.
  explicit PelvaBookmarkButton(PressedCallback callback);
  PelvaBookmarkButton(const PelvaBookmarkButton&) = delete;
  PelvaBookmarkButton& operator=(const PelvaBookmarkButton&) = delete;
  ~PelvaBookmarkButton() override;

  // Whether the active tab's page is bookmarked.
  void SetActive(bool active) { active_ = active; }
  bool active() const { return active_; }

  // The normal and disabled images and the tooltip, from the active flag.
  void UpdateImageAndText();

 private:
  bool active_ = false;
  // Kept beside the active flag; nothing reads it yet.
  [[maybe_unused]] bool reserved_ = false;
};

#endif  // BROWSER_UI_VIEWS_TOOLBAR_BOOKMARK_BUTTON_H_
