/*
 * Defines the browser window's feature switches with their defaults: kWebium starts disabled, tab
 * muting and hover card images enabled.
 */
#include "chrome/browser/ui/ui_features.h"

namespace features {
BASE_FEATURE(kWebium, "Webium", base::FEATURE_DISABLED_BY_DEFAULT);
BASE_FEATURE(kEnableTabMuting,
             "EnableTabMuting",
             base::FEATURE_ENABLED_BY_DEFAULT);
BASE_FEATURE(kTabHoverCardImages,
             "TabHoverCardImages",
             base::FEATURE_ENABLED_BY_DEFAULT);
}  // namespace features
