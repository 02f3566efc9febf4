// The platform's features of its browser windows.
//
//   if (base::FeatureList::IsEnabled(features::kWebium)) { ... }
//
// Constants.

#ifndef STANDIN_CHROME_BROWSER_UI_UI_FEATURES_H_
#define STANDIN_CHROME_BROWSER_UI_UI_FEATURES_H_

#include "base/feature_list.h"

namespace features {
// Normal windows drawn by a web page instead of views; off by default.
BASE_DECLARE_FEATURE(kWebium);
// A tab's alert indicator mutes and unmutes it when clicked; on by default.
BASE_DECLARE_FEATURE(kEnableTabMuting);
// Hover cards may show a preview of the tab's page (with the local-state
// switch prefs::kHoverCardImagesEnabled); on by default.
BASE_DECLARE_FEATURE(kTabHoverCardImages);
}  // namespace features

#endif  // STANDIN_CHROME_BROWSER_UI_UI_FEATURES_H_
