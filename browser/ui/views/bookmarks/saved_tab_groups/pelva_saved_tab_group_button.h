// The saved tab group buttons the bookmark bar shows, under a class of
// their own so the bar can tell them from its other children, with the
// system's look: a rounded rectangle tinted in the group's colour, outlined
// while the group is open (in the same room either way); and where a
// dragged group lands among them.
//
//   auto button = std::make_unique<PelvaSavedTabGroupButton>(
//       group, callback, browser, /*animations_enabled=*/true);
//
// Threading: the UI thread.

#ifndef BROWSER_UI_VIEWS_BOOKMARKS_SAVED_TAB_GROUPS_PELVA_SAVED_TAB_GROUP_BUTTON_H_
#define BROWSER_UI_VIEWS_BOOKMARKS_SAVED_TAB_GROUPS_PELVA_SAVED_TAB_GROUP_BUTTON_H_

#include <cstdint>
#include <memory>
#include <vector>

#include "chrome/browser/ui/views/bookmarks/saved_tab_groups/saved_tab_group_bar.h"
#include "chrome/browser/ui/views/bookmarks/saved_tab_groups/saved_tab_group_button.h"
#include "third_party/skia/include/core/SkColor.h"
#include "ui/gfx/geometry/size.h"

class PelvaSavedTabGroupButton : public SavedTabGroupButton {
 public:
  static constexpr int kCornerRadius = 4;
  // The tint's and the outline's alpha over the group's colour.
  static constexpr SkAlpha kFillAlpha = 0x26;
  static constexpr SkAlpha kOutlineAlpha = 0x99;
  // An untitled group's button.
  static constexpr gfx::Size kUntitledSize{20, 20};

  PelvaSavedTabGroupButton();
  PelvaSavedTabGroupButton(const tab_groups::SavedTabGroup& group,
                           PressedCallback callback,
                           Browser* browser,
                           bool animations_enabled);
  ~PelvaSavedTabGroupButton() override;

  // Built on first use and kept for the process's life.
  static const views::ClassMetaData* MetaDataInstance();
  static const views::ClassMetaData* MetaData() { return MetaDataInstance(); }
  const views::ClassMetaData* GetClassMetaData() const override;

 protected:
  // SavedTabGroupButton: the system's look, once the button is in a window.
  void UpdateButtonLayout() override;
};

// The saved tab group bar's buttons are the system's.
std::unique_ptr<SavedTabGroupButton> CreatePelvaSavedTabGroupButton(
    const tab_groups::SavedTabGroup& group,
    views::Button::PressedCallback callback,
    Browser* browser,
    bool animations_enabled);

// The children of `bar`, in order, that are saved tab group buttons.
std::vector<views::View*> CollectSavedTabGroupButtons(const views::View& bar);

// Where a group dropped at `x` goes among the bar's buttons: the index of
// the button it follows, -1 before the first or when there is none.
int32_t CalculateSavedTabGroupDropIndex(const views::View& bar, int32_t x);

// The drop point, from the bar's leading edge, for a drop at `x`.
int32_t GetSavedTabGroupDropX(const SavedTabGroupBar& bar, int32_t x);

#endif  // BROWSER_UI_VIEWS_BOOKMARKS_SAVED_TAB_GROUPS_PELVA_SAVED_TAB_GROUP_BUTTON_H_
