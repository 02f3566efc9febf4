// The system's tab alert indicator, on the platform's under its new name.
//
// Threading: the UI thread.

#ifndef BROWSER_UI_VIEWS_TABS_PELVA_ALERT_INDICATOR_BUTTON_H_
#define BROWSER_UI_VIEWS_TABS_PELVA_ALERT_INDICATOR_BUTTON_H_

#include "chrome/browser/ui/views/tabs/alert_indicator_button.h"

class AlertIndicatorButton : public AlertIndicatorButtonBase {
  // Built on first use and kept for the process's life.
  VIEWS_METADATA_DECLARED_IN(
      "AlertIndicatorButton",
      "pelva/chromium_src/chrome/browser/ui/views/tabs/tab/"
      "alert_indicator_button",
      AlertIndicatorButtonBase)
};

#endif  // BROWSER_UI_VIEWS_TABS_PELVA_ALERT_INDICATOR_BUTTON_H_
