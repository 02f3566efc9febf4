// The platform's translate bubble, under the name an embedder's class of
// the bubble's usual name derives from. Nothing is drawn.
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_VIEWS_TRANSLATE_TRANSLATE_BUBBLE_VIEW_H_
#define STANDIN_CHROME_BROWSER_UI_VIEWS_TRANSLATE_TRANSLATE_BUBBLE_VIEW_H_

#include "ui/views/view.h"

class TranslateBubbleView_ChromiumImpl : public views::View {
  VIEWS_METADATA_DECLARED_IN(
      "TranslateBubbleView_ChromiumImpl",
      "chrome/browser/ui/views/translate/translate_bubble_view",
      views::View)
};

#endif  // STANDIN_CHROME_BROWSER_UI_VIEWS_TRANSLATE_TRANSLATE_BUBBLE_VIEW_H_
