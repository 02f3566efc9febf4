// The platform's tab audio/alert indicator, under the name an embedder's
// class of the indicator's usual name derives from. Nothing is drawn.
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_VIEWS_TABS_ALERT_INDICATOR_BUTTON_H_
#define STANDIN_CHROME_BROWSER_UI_VIEWS_TABS_ALERT_INDICATOR_BUTTON_H_

#include "ui/views/view.h"

class AlertIndicatorButtonBase : public views::View {
  VIEWS_METADATA_DECLARED_IN(
      "AlertIndicatorButtonBase",
      "chrome/browser/ui/views/tabs/tab/alert_indicator_button",
      views::View)
};

#endif  // STANDIN_CHROME_BROWSER_UI_VIEWS_TABS_ALERT_INDICATOR_BUTTON_H_
