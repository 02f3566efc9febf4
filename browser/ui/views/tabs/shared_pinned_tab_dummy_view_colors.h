// The colours of the shared-pinned-tab placeholder: ids among the system's
// (numbered after the browser's, these four pinned), and the mixer that
// gives them their light and dark values.
//
//   AddSharedPinnedTabDummyViewColorMixer(&provider, key);
//   provider.GetColor(kColorSharedPinnedTabDummyViewTitle);
//
// Threading: the UI thread.

#ifndef BROWSER_UI_VIEWS_TABS_SHARED_PINNED_TAB_DUMMY_VIEW_COLORS_H_
#define BROWSER_UI_VIEWS_TABS_SHARED_PINNED_TAB_DUMMY_VIEW_COLORS_H_

#include "chrome/browser/ui/color/chrome_color_id.h"
#include "ui/color/color_provider.h"

enum SharedPinnedTabDummyViewColorIds : ui::ColorId {
  kColorSharedPinnedTabDummyViewBackground = 1638,
  kColorSharedPinnedTabDummyViewTitle,
  kColorSharedPinnedTabDummyViewDescription,
  kColorSharedPinnedTabDummyViewThumbnailBorder,
};

static_assert(ui::ColorId{kColorSharedPinnedTabDummyViewBackground} >
              ui::ColorId{kChromeColorsEnd});
static_assert(kColorSharedPinnedTabDummyViewThumbnailBorder == 1641);

void AddSharedPinnedTabDummyViewColorMixer(ui::ColorProvider* provider,
                                           const ui::ColorProviderKey& key);

#endif  // BROWSER_UI_VIEWS_TABS_SHARED_PINNED_TAB_DUMMY_VIEW_COLORS_H_
