/*
 * Keeps one tab's title, sound state and two child buttons in step with the data it is given.
 * SetData stores the data, then derives the indicator's state and visibility and the accessible
 * name from it. Selection, activity and the browser are asked of the controller each time, not
 * cached. The mute toggle combines these answers with the tab's width, and ActiveStateChanged has
 * it worked out again.
 */
#include "chrome/browser/ui/views/tabs/tab.h"

#include <algorithm>
#include <utility>

#include "base/feature_list.h"
#include "chrome/browser/ui/ui_features.h"
#include "chrome/browser/ui/views/tabs/tab_slot_controller.h"

namespace {

Tab::MuteIndicatorNotClickableHook g_not_clickable_hook = nullptr;

std::u16string AlertStateText(TabAlertState state) {
  switch (state) {
    case TabAlertState::AUDIO_PLAYING:
      return u"This tab is playing audio";
    case TabAlertState::AUDIO_MUTING:
      return u"This tab is muted";
  }
  return std::u16string();
}

}  // namespace

void AlertIndicatorButtonBase::UpdateEnabledForMuteToggle() {
  const bool audio =
      alert_state_ == TabAlertState::AUDIO_PLAYING ||
      alert_state_ == TabAlertState::AUDIO_MUTING;
  // All conditions must hold, and the cheap null check on the parent comes first. The room asked
  // for is two and a half times the button's width in integer arithmetic: a width of 16 needs 40,
  // and 17 needs 42. A selected tab passes whatever its width.
  const bool enable =
      parent_tab_ && !parent_tab_->IsMuteIndicatorNotClickable() &&
      base::FeatureList::IsEnabled(features::kEnableTabMuting) && audio &&
      parent_tab_->ShouldEnableMuteToggle(width() * 250 / 100);
  if (enable != enabled_) {
    SetEnabled(enable);
  }
}

// static
void Tab::SetMuteIndicatorNotClickableHook(MuteIndicatorNotClickableHook hook) {
  g_not_clickable_hook = hook;
}

// static
std::u16string Tab::GetTooltipText(const std::u16string& title,
                                   std::optional<TabAlertState> alert_state) {
  if (!alert_state) {
    return title;
  }
  // A muted tab titled "News" gives "News", a line break and "This tab is muted".
  return title + u"\n" + AlertStateText(*alert_state);
}

Tab::Tab(TabSlotController* controller) : controller_(controller) {
  alert_indicator_button_ =
      AddChildView(std::make_unique<AlertIndicatorButtonBase>(this));
  // Hidden until SetData brings an alert state.
  alert_indicator_button_->SetVisible(false);
  close_button_ = AddChildView(std::make_unique<views::View>());
}

Tab::~Tab() = default;

void Tab::SetData(TabRendererData data) {
  data_ = std::move(data);
  const std::optional<TabAlertState> alert_state = GetAlertStateToShow();
  alert_indicator_button_->TransitionToAlertState(alert_state);
  alert_indicator_button_->SetVisible(alert_state.has_value());
  UpdateAccessibleName();
}

std::optional<TabAlertState> Tab::GetAlertStateToShow() const {
  if (data_.alert_state.empty()) {
    return std::nullopt;
  }
  return data_.alert_state.front();
}

bool Tab::IsActive() const {
  return controller_->IsActiveTab(this);
}

bool Tab::IsSelected() const {
  return controller_->IsTabSelected(this);
}

bool Tab::IsMuteIndicatorNotClickable() const {
  Browser* browser = controller_->GetBrowser();
  // Without a browser or an installed hook the answer is false, so the indicator stays clickable
  // as far as this test goes.
  return browser && g_not_clickable_hook && g_not_clickable_hook(browser);
}

bool Tab::ShouldEnableMuteToggle(int required_width) const {
  return IsSelected() || GetContentsBounds().width() >= required_width;
}

void Tab::ActiveStateChanged() {
  alert_indicator_button_->UpdateEnabledForMuteToggle();
}

int Tab::GetWidthOfLargestSelectableRegion() const {
  // A hidden button counts as starting at the tab's right edge. In a tab 200 wide with the
  // indicator at 150 and the close button at 176 the result is 150; with both hidden it is 200.
  const int indicator_left = alert_indicator_button_->GetVisible()
                                 ? alert_indicator_button_->bounds().x()
                                 : width();
  const int close_button_left =
      close_button_->GetVisible() ? close_button_->bounds().x() : width();
  return std::min(indicator_left, close_button_left);
}

void Tab::UpdateAccessibleName() {
  SetAccessibleName(group() ? data_.title + u", part of a group"
                            : data_.title);
}

std::u16string Tab::GetTooltipText(const gfx::Point& point) const {
  return tooltip_text_;
}
