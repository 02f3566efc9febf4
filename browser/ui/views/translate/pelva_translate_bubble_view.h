// The system's translate bubble, on the platform's under its new name.
// Without automatic translation its options menu offers neither always
// translating the page's language nor the language settings.
//
// Threading: the UI thread.

#ifndef BROWSER_UI_VIEWS_TRANSLATE_PELVA_TRANSLATE_BUBBLE_VIEW_H_
#define BROWSER_UI_VIEWS_TRANSLATE_PELVA_TRANSLATE_BUBBLE_VIEW_H_

#include <algorithm>
#include <vector>

#include "chrome/browser/ui/views/translate/translate_bubble_view.h"
#include "components/translate/core/common/pelva_translate_features.h"

class TranslateBubbleView : public TranslateBubbleView_ChromiumImpl {
  // Built on first use and kept for the process's life.
  VIEWS_METADATA_DECLARED_IN(
      "TranslateBubbleView",
      "pelva/chromium_src/chrome/browser/ui/views/translate/"
      "translate_bubble_view",
      TranslateBubbleView_ChromiumImpl)

 public:
  std::vector<OptionsMenuItem> GetOptionsMenuItems() const override {
    std::vector<OptionsMenuItem> items =
        TranslateBubbleView_ChromiumImpl::GetOptionsMenuItems();
    if (omit_auto_translate_entries_) {
      std::erase_if(items, [](OptionsMenuItem item) {
        return item == ALWAYS_TRANSLATE_LANGUAGE ||
               item == OPEN_LANGUAGE_SETTINGS;
      });
    }
    return items;
  }

 private:
  // Set as the bubble is made, so before it is shown.
  const bool omit_auto_translate_entries_ =
      !translate::features::IsPelvaAutoTranslateEnabled();
};

#endif  // BROWSER_UI_VIEWS_TRANSLATE_PELVA_TRANSLATE_BUBBLE_VIEW_H_
