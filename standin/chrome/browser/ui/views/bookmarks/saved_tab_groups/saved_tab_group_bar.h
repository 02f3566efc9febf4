// The bookmark bar's row of saved tab groups: one button per group of the
// profile's saved tab groups, in their order, left to right, made through
// the button factory (an embedder's buttons in place of the platform's) and
// kept in step as groups are saved, forgotten, changed, opened and closed.
// Its children are those buttons and any other view its owner adds. It may
// have a leading view shown before the buttons, which may or may not be
// one of its children.
//
//   auto bar = std::make_unique<SavedTabGroupBar>(browser, true);
//   SavedTabGroupButton* button = bar->GetButton(group.saved_guid());
//
// `browser` and its profile outlive the bar. Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_VIEWS_BOOKMARKS_SAVED_TAB_GROUPS_SAVED_TAB_GROUP_BAR_H_
#define STANDIN_CHROME_BROWSER_UI_VIEWS_BOOKMARKS_SAVED_TAB_GROUPS_SAVED_TAB_GROUP_BAR_H_

#include <memory>

#include "base/scoped_observation.h"
#include "base/uuid.h"
#include "components/saved_tab_groups/saved_tab_group_model.h"
#include "ui/views/controls/button/button.h"
#include "ui/views/view.h"

class Browser;
class SavedTabGroupButton;

class SavedTabGroupBar : public views::View,
                         public tab_groups::SavedTabGroupModelObserver {
  VIEWS_METADATA_DECLARED_IN(
      "SavedTabGroupBar",
      "chrome/browser/ui/views/bookmarks/saved_tab_groups/saved_tab_group_bar",
      views::View)

 public:
  // Between two buttons.
  static constexpr int kBetweenButtonsSpacing = 8;

  using ButtonFactory = std::unique_ptr<SavedTabGroupButton> (*)(
      const tab_groups::SavedTabGroup& group,
      views::Button::PressedCallback callback,
      Browser* browser,
      bool animations_enabled);
  // How the bar makes a button: the embedder's factory, else the platform's
  // class. Null restores the platform's.
  static void SetButtonFactory(ButtonFactory factory);

  // A bar of no profile: no buttons.
  SavedTabGroupBar();
  // Buttons for the groups of `browser`'s profile, if it has any.
  SavedTabGroupBar(Browser* browser, bool animations_enabled);
  SavedTabGroupBar(const SavedTabGroupBar&) = delete;
  SavedTabGroupBar& operator=(const SavedTabGroupBar&) = delete;
  ~SavedTabGroupBar() override;

  // The button of the group `guid`; null when there is none.
  SavedTabGroupButton* GetButton(const base::Uuid& guid) const;

  // Null when the bar has none. `view` outlives its use here.
  views::View* leading_view() const { return leading_view_; }
  void set_leading_view(views::View* view) { leading_view_ = view; }

  // tab_groups::SavedTabGroupModelObserver:
  void SavedTabGroupAddedLocally(const base::Uuid& guid) override;
  void SavedTabGroupRemovedLocally(
      const tab_groups::SavedTabGroup& removed) override;
  void SavedTabGroupUpdatedLocally(const base::Uuid& guid) override;

 private:
  void AddButton(const tab_groups::SavedTabGroup& group);

  Browser* const browser_ = nullptr;
  const bool animations_enabled_ = false;
  tab_groups::SavedTabGroupModel* const model_ = nullptr;
  views::View* leading_view_ = nullptr;
  base::ScopedObservation<tab_groups::SavedTabGroupModel,
                          tab_groups::SavedTabGroupModelObserver>
      observation_{this};
};

#endif  // STANDIN_CHROME_BROWSER_UI_VIEWS_BOOKMARKS_SAVED_TAB_GROUPS_SAVED_TAB_GROUP_BAR_H_
