// The platform's tab audio/alert indicator, under the name an embedder's
// class of the indicator's usual name derives from. It shows the tab's
// sound state and, where it may, mutes the tab when clicked. Nothing is
// drawn.
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_VIEWS_TABS_ALERT_INDICATOR_BUTTON_H_
#define STANDIN_CHROME_BROWSER_UI_VIEWS_TABS_ALERT_INDICATOR_BUTTON_H_

#include <optional>

#include "chrome/browser/ui/tabs/tab_renderer_data.h"
#include "ui/views/view.h"

class Tab;

class AlertIndicatorButtonBase : public views::View {
  VIEWS_METADATA_DECLARED_IN(
      "AlertIndicatorButtonBase",
      "chrome/browser/ui/views/tabs/tab/alert_indicator_button",
      views::View)

 public:
  // `parent_tab` (may be null) outlives the indicator.
  explicit AlertIndicatorButtonBase(Tab* parent_tab = nullptr)
      : parent_tab_(parent_tab) {}

  void TransitionToAlertState(std::optional<TabAlertState> state) {
    alert_state_ = state;
  }
  const std::optional<TabAlertState>& alert_state() const {
    return alert_state_;
  }
  // Whether a click mutes or unmutes the tab.
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  bool GetEnabled() const { return enabled_; }

  // Enables the mute toggle when the tab lets it be clicked, tab muting is
  // on, the tab plays or mutes sound, and the tab is wide enough for 250
  // percent of the indicator; disables it otherwise. Changes nothing when
  // the answer is the same.
  void UpdateEnabledForMuteToggle();

 private:
  Tab* const parent_tab_;
  std::optional<TabAlertState> alert_state_;
  bool enabled_ = false;
};

#endif  // STANDIN_CHROME_BROWSER_UI_VIEWS_TABS_ALERT_INDICATOR_BUTTON_H_
