// The platform's translate bubble, under the name an embedder's class of
// the bubble's usual name derives from. Nothing is drawn.
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_VIEWS_TRANSLATE_TRANSLATE_BUBBLE_VIEW_H_
#define STANDIN_CHROME_BROWSER_UI_VIEWS_TRANSLATE_TRANSLATE_BUBBLE_VIEW_H_

#include <vector>

#include "base/feature_list.h"
#include "components/translate/core/common/translate_util.h"
#include "ui/views/view.h"

class TranslateBubbleView_ChromiumImpl : public views::View {
 public:
  // The entries of the bubble's options menu.
  enum OptionsMenuItem {
    ALWAYS_TRANSLATE_LANGUAGE,  // names the page's language
    NEVER_TRANSLATE_LANGUAGE,
    NEVER_TRANSLATE_SITE,
    CHANGE_TARGET_LANGUAGE,
    CHANGE_SOURCE_LANGUAGE,
    OPEN_LANGUAGE_SETTINGS,
  };

  // The options menu's entries, in order.
  virtual std::vector<OptionsMenuItem> GetOptionsMenuItems() const {
    std::vector<OptionsMenuItem> items = {
        ALWAYS_TRANSLATE_LANGUAGE, NEVER_TRANSLATE_LANGUAGE,
        NEVER_TRANSLATE_SITE, CHANGE_TARGET_LANGUAGE, CHANGE_SOURCE_LANGUAGE};
    if (base::FeatureList::IsEnabled(translate::kTranslateOpenSettings)) {
      items.push_back(OPEN_LANGUAGE_SETTINGS);
    }
    return items;
  }

  VIEWS_METADATA_DECLARED_IN(
      "TranslateBubbleView_ChromiumImpl",
      "chrome/browser/ui/views/translate/translate_bubble_view",
      views::View)
};

#endif  // STANDIN_CHROME_BROWSER_UI_VIEWS_TRANSLATE_TRANSLATE_BUBBLE_VIEW_H_
