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
// The newer extensions menu (a main page with site access controls); the
// older one (items with pin buttons) while off.
BASE_DECLARE_FEATURE(kExtensionsMenuAccessControl);
}  // namespace features

#endif  // STANDIN_CHROME_BROWSER_UI_UI_FEATURES_H_
