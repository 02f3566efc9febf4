#ifndef APP_PELVA_SWITCHES_H_
#define APP_PELVA_SWITCHES_H_

#include "base/feature_list.h"

namespace switches {

// Sends component-update checks to the development endpoint.
inline constexpr char kUseDevUpdaterUrl[] = "use-dev-goupdater-url";

}  // namespace switches

namespace pelva::features {

// Sends component-update checks to the development endpoint.
BASE_DECLARE_FEATURE(kUseDevUpdaterUrl);

}  // namespace pelva::features

#endif  // APP_PELVA_SWITCHES_H_
