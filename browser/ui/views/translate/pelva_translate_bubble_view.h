// The system's translate bubble, on the platform's under its new name.
//
// Threading: the UI thread.

#ifndef BROWSER_UI_VIEWS_TRANSLATE_PELVA_TRANSLATE_BUBBLE_VIEW_H_
#define BROWSER_UI_VIEWS_TRANSLATE_PELVA_TRANSLATE_BUBBLE_VIEW_H_

#include "chrome/browser/ui/views/translate/translate_bubble_view.h"

class TranslateBubbleView : public TranslateBubbleView_ChromiumImpl {
  // Built on first use and kept for the process's life.
  VIEWS_METADATA_DECLARED_IN(
      "TranslateBubbleView",
      "pelva/chromium_src/chrome/browser/ui/views/translate/"
      "translate_bubble_view",
      TranslateBubbleView_ChromiumImpl)
};

#endif  // BROWSER_UI_VIEWS_TRANSLATE_PELVA_TRANSLATE_BUBBLE_VIEW_H_
