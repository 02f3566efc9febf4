#include "components/request_otr/browser/request_otr_component_installer.h"

namespace request_otr {

namespace features {
BASE_FEATURE(kPelvaRequestOTRTab, "PelvaRequestOTRTab", base::FEATURE_DISABLED_BY_DEFAULT);
}  // namespace features

}  // namespace request_otr
