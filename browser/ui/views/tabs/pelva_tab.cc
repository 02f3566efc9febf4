/*
 * Adjusts the platform's tab: it refreshes the alert button after activation, measures the
 * selectable width, picks the tooltip by hover mode and widens the left inset.
 */
#include "browser/ui/views/tabs/pelva_tab.h"

#include <algorithm>

#include "browser/ui/views/tabs/pelva_tab_hover_mode.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/views/tabs/tab_slot_controller.h"

namespace {
constexpr int kExtraLeftInset = 4;
}  // namespace

void PelvaTab::ActiveStateChanged() {
  Tab::ActiveStateChanged();
  // Once more, now that the activation's layout is done.
  alert_indicator_button()->UpdateEnabledForMuteToggle();
}

// A tab 100 wide with both buttons visible at 16 each leaves 68; hidden buttons take nothing, and
// a narrow tab gives 0, not a negative width.
int PelvaTab::GetWidthOfLargestSelectableRegion() const {
  int selectable = width();
  if (alert_indicator_button()->GetVisible()) {
    selectable -= alert_indicator_button()->width();
  }
  if (close_button()->GetVisible()) {
    selectable -= close_button()->width();
  }
  return std::max(selectable, 0);
}

std::u16string PelvaTab::GetTooltipText(const gfx::Point& point) const {
  // In this mode the text comes from title and alert state, wherever the pointer is.
  if (GetTabHoverMode(controller()->GetBrowser()) == TabHoverMode::kTooltip) {
    return Tab::GetTooltipText(data().title, GetAlertStateToShow());
  }
  return Tab::GetTooltipText(point);
}

gfx::Insets PelvaTab::GetInsets() const {
  gfx::Insets insets = Tab::GetInsets();
  insets.set_left(insets.left() + kExtraLeftInset);
  return insets;
}
