// Features of the new tab page.
//
// Threading: read from any thread once the feature list is set.

#ifndef COMPONENTS_PELVA_NEW_TAB_UI_FEATURES_H_
#define COMPONENTS_PELVA_NEW_TAB_UI_FEATURES_H_

#include "base/feature_list.h"

namespace pelva_new_tab_ui::features {

// "PelvaNtpSearchWidget", on by default: the new tab page has a search box.
BASE_DECLARE_FEATURE(kPelvaNtpSearchWidget);

}  // namespace pelva_new_tab_ui::features

#endif  // COMPONENTS_PELVA_NEW_TAB_UI_FEATURES_H_
