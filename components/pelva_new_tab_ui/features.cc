/*
 * Defines the search box feature that the header declares, enabled unless overridden.
 */
#include "components/pelva_new_tab_ui/features.h"

namespace pelva_new_tab_ui::features {

BASE_FEATURE(kPelvaNtpSearchWidget,
             "PelvaNtpSearchWidget",
             base::FEATURE_ENABLED_BY_DEFAULT);

}  // namespace pelva_new_tab_ui::features
