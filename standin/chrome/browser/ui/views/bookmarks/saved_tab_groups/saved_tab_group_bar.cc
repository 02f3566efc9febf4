/*
 * Keeps a row of buttons in step with the profile's saved tab groups. The constructor adds a
 * button for each group already in the model and observes it; afterwards the added, removed and
 * updated notifications each find the button by the group's guid and change just that one. Views
 * other than group buttons may share the row, so lookups and insertion check each child's class.
 */
#include "chrome/browser/ui/views/bookmarks/saved_tab_groups/saved_tab_group_bar.h"

#include <utility>

#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/saved_tab_groups/saved_tab_group_model_factory.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/views/bookmarks/saved_tab_groups/saved_tab_group_button.h"
#include "ui/views/layout/box_layout.h"

namespace {

// Read each time a button is made, so setting it does not replace buttons already on a bar.
SavedTabGroupBar::ButtonFactory g_button_factory = nullptr;

std::unique_ptr<SavedTabGroupButton> CreateButton(
    const tab_groups::SavedTabGroup& group,
    Browser* browser,
    bool animations_enabled) {
  // Opening a group from the bar is not stood in: a press does nothing.
  views::Button::PressedCallback callback;
  if (g_button_factory) {
    return g_button_factory(group, std::move(callback), browser,
                            animations_enabled);
  }
  return std::make_unique<SavedTabGroupButton>(group, std::move(callback),
                                               browser, animations_enabled);
}

// Without a browser there is no profile to ask, so the result is null and the bar stays empty.
tab_groups::SavedTabGroupModel* ModelOf(Browser* browser) {
  return browser ? SavedTabGroupModelFactory::GetForProfile(browser->profile())
                 : nullptr;
}

}  // namespace

// static
void SavedTabGroupBar::SetButtonFactory(ButtonFactory factory) {
  g_button_factory = factory;
}

SavedTabGroupBar::SavedTabGroupBar() : SavedTabGroupBar(nullptr, false) {}

SavedTabGroupBar::SavedTabGroupBar(Browser* browser, bool animations_enabled)
    : browser_(browser),
      animations_enabled_(animations_enabled),
      model_(ModelOf(browser)) {
  SetLayoutManager(std::make_unique<views::BoxLayout>(
      views::BoxLayout::Orientation::kHorizontal, gfx::Insets(),
      kBetweenButtonsSpacing));
  if (!model_) {
    return;
  }
  // Groups already in the model are added by the loop below; the observation covers later changes.
  observation_.Observe(model_);
  for (const tab_groups::SavedTabGroup& group : model_->saved_tab_groups()) {
    AddButton(group);
  }
}

SavedTabGroupBar::~SavedTabGroupBar() = default;

SavedTabGroupButton* SavedTabGroupBar::GetButton(const base::Uuid& guid) const {
  for (const auto& child : children()) {
    // Other views can be children too, so the class check has to precede the cast.
    if (child->IsA(SavedTabGroupButton::MetaData())) {
      auto* button = static_cast<SavedTabGroupButton*>(child.get());
      if (button->guid() == guid) {
        return button;
      }
    }
  }
  return nullptr;
}

void SavedTabGroupBar::AddButton(const tab_groups::SavedTabGroup& group) {
  // Just after the last button, ahead of the owner's own views; the first
  // one after a leading view that is a child, else first of all.
  size_t index = 0;
  // Once a button has been seen, a leading view found further on no longer moves the index. For
  // children leading, A, B, own view, the index ends at 3: the new button is appended at 4, then
  // moved to 3, ahead of the own view.
  bool after_button = false;
  for (size_t i = 0; i < children().size(); ++i) {
    const views::View* child = children()[i].get();
    if (child->IsA(SavedTabGroupButton::MetaData())) {
      index = i + 1;
      after_button = true;
    } else if (child == leading_view_ && !after_button) {
      index = i + 1;
    }
  }
  View* button =
      AddChildView(CreateButton(group, browser_, animations_enabled_));
  ReorderChildView(button, index);
}

void SavedTabGroupBar::SavedTabGroupAddedLocally(const base::Uuid& guid) {
  const tab_groups::SavedTabGroup* group = model_->Get(guid);
  // A group that is gone from the model or already has a button is ignored, so a repeated
  // notification makes no duplicate.
  if (!group || GetButton(guid)) {
    return;
  }
  // The model adds after its other groups, so the button goes after the
  // other buttons.
  AddButton(*group);
  InvalidateLayout();
}

void SavedTabGroupBar::SavedTabGroupRemovedLocally(
    const tab_groups::SavedTabGroup& removed) {
  // Uses the guid carried by the removed group, so the model need not still hold it.
  SavedTabGroupButton* button = GetButton(removed.saved_guid());
  if (!button) {
    return;
  }
  RemoveChildViewT(button);
  InvalidateLayout();
}

void SavedTabGroupBar::SavedTabGroupUpdatedLocally(const base::Uuid& guid) {
  const tab_groups::SavedTabGroup* group = model_->Get(guid);
  SavedTabGroupButton* button = GetButton(guid);
  if (!group || !button) {
    return;
  }
  // The existing button is refreshed in place and keeps its position; the new layout allows for a
  // changed width.
  button->UpdateButtonData(*group);
  InvalidateLayout();
}
