// A button of the bookmark bar's saved tab groups bar: one saved group,
// labelled with its title, in its colour, and marked while the group is
// open in a window. Its look is set again (UpdateButtonLayout) whenever its
// data or the theme changes; nothing is drawn.
//
//   auto button = std::make_unique<SavedTabGroupButton>(
//       group, base::BindRepeating(&OnPressed), browser, true);
//   button->UpdateButtonData(changed_group);
//
// `browser` outlives the button. Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_VIEWS_BOOKMARKS_SAVED_TAB_GROUPS_SAVED_TAB_GROUP_BUTTON_H_
#define STANDIN_CHROME_BROWSER_UI_VIEWS_BOOKMARKS_SAVED_TAB_GROUPS_SAVED_TAB_GROUP_BUTTON_H_

#include <array>
#include <optional>
#include <string>

#include "components/saved_tab_groups/saved_tab_group.h"
#include "ui/color/color_id.h"
#include "ui/views/controls/button/label_button.h"

class Browser;

class SavedTabGroupButton : public views::LabelButton {
  VIEWS_METADATA_DECLARED_IN(
      "SavedTabGroupButton",
      "chrome/browser/ui/views/bookmarks/saved_tab_groups/"
      "saved_tab_group_button",
      views::LabelButton)

 public:
  // A button of no group, untitled and grey.
  SavedTabGroupButton();
  SavedTabGroupButton(const tab_groups::SavedTabGroup& group,
                      PressedCallback callback,
                      Browser* browser,
                      bool animations_enabled);
  ~SavedTabGroupButton() override;

  // Takes the group's title, colour and open state, then the look.
  void UpdateButtonData(const tab_groups::SavedTabGroup& group);

  // The group's id; invalid for a button of no group.
  const base::Uuid& guid() const { return guid_; }
  const std::u16string& GetText() const { return text_; }
  tab_groups::TabGroupColorId tab_group_color_id() const { return color_; }
  // Whether the group is open in a window.
  bool is_group_in_tabstrip() const { return in_tabstrip_; }
  Browser* browser() const { return browser_; }
  bool animations_enabled() const { return animations_enabled_; }

  // Text colours by id: every state's, or one state's.
  void SetEnabledTextColorIds(ui::ColorId id);
  void SetTextColorId(ButtonState state, ui::ColorId id);
  std::optional<ui::ColorId> GetTextColorId(ButtonState state) const;

  // The size the text and the insets take in unbounded room.
  gfx::Size CalculatePreferredSize() const override;

 protected:
  // Sets the look: the group's colour as the text colour.
  virtual void UpdateButtonLayout();

  // views::View: the look again, also once the button is in a window,
  // where its theme is first known.
  void OnThemeChanged() override;
  void AddedToWidget() override;

 private:
  base::Uuid guid_;
  std::u16string text_;
  tab_groups::TabGroupColorId color_ = tab_groups::TabGroupColorId::kGrey;
  bool in_tabstrip_ = false;
  Browser* const browser_ = nullptr;
  const bool animations_enabled_ = false;
  std::array<std::optional<ui::ColorId>, STATE_COUNT> text_color_ids_;
};

#endif  // STANDIN_CHROME_BROWSER_UI_VIEWS_BOOKMARKS_SAVED_TAB_GROUPS_SAVED_TAB_GROUP_BUTTON_H_
