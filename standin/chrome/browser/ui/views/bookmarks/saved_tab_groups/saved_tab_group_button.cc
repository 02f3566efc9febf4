/*
 * Copies what a button shows out of its saved group and turns the group's colour into a text
 * colour. The constructor only stores the data; UpdateButtonLayout works out the text colour once
 * the button enters a widget, and again when the data or theme changes. No pointer to the group is
 * kept, so later changes to it arrive only through UpdateButtonData.
 */
#include "chrome/browser/ui/views/bookmarks/saved_tab_groups/saved_tab_group_button.h"

#include <utility>

#include "base/check.h"
#include "chrome/browser/ui/tabs/tab_group_theme.h"
#include "ui/views/controls/label.h"
#include "ui/views/widget/widget.h"

SavedTabGroupButton::SavedTabGroupButton() = default;

SavedTabGroupButton::SavedTabGroupButton(
    const tab_groups::SavedTabGroup& group,
    PressedCallback callback,
    Browser* browser,
    bool animations_enabled)
    : views::LabelButton(std::move(callback)),
      browser_(browser),
      animations_enabled_(animations_enabled) {
  guid_ = group.saved_guid();
  text_ = group.title();
  color_ = group.color();
  in_tabstrip_ = group.local_group_id().has_value();
}

SavedTabGroupButton::~SavedTabGroupButton() = default;

void SavedTabGroupButton::UpdateButtonData(
    const tab_groups::SavedTabGroup& group) {
  text_ = group.title();
  color_ = group.color();
  in_tabstrip_ = group.local_group_id().has_value();
  UpdateButtonLayout();
}

void SavedTabGroupButton::SetEnabledTextColorIds(ui::ColorId id) {
  // Overwrites colours set for single states too, so one set through SetTextColorId lasts only
  // until the next UpdateButtonLayout.
  for (std::optional<ui::ColorId>& color : text_color_ids_) {
    color = id;
  }
}

void SavedTabGroupButton::SetTextColorId(ButtonState state, ui::ColorId id) {
  // The state indexes an array of STATE_COUNT entries, so one outside that range must stop here.
  CHECK(state >= STATE_NORMAL && state < STATE_COUNT);
  text_color_ids_[state] = id;
}

std::optional<ui::ColorId> SavedTabGroupButton::GetTextColorId(
    ButtonState state) const {
  CHECK(state >= STATE_NORMAL && state < STATE_COUNT);
  return text_color_ids_[state];
}

gfx::Size SavedTabGroupButton::CalculatePreferredSize() const {
  const gfx::Insets insets = GetInsets();
  // Each UTF-16 unit counts as one fixed-width character: "Trip" takes 4 * kCharWidth plus the
  // insets.
  return gfx::Size(
      static_cast<int>(text_.size()) * views::Label::kCharWidth +
          insets.width(),
      views::Label::kLineHeight + insets.height());
}

void SavedTabGroupButton::UpdateButtonLayout() {
  // Without a widget there is no active state to ask for, so the colour is that of an active
  // window.
  const views::Widget* widget = GetWidget();
  SetEnabledTextColorIds(
      GetTabGroupBookmarkColorId(color_, !widget || widget->IsActive()));
}

void SavedTabGroupButton::OnThemeChanged() {
  views::LabelButton::OnThemeChanged();
  UpdateButtonLayout();
}

void SavedTabGroupButton::AddedToWidget() {
  views::LabelButton::AddedToWidget();
  UpdateButtonLayout();
}
