#include "components/debounce/core/browser/debounce_component_installer.h"

namespace debounce {

namespace features {
BASE_FEATURE(kPelvaDebounce, "PelvaDebounce", base::FEATURE_ENABLED_BY_DEFAULT);
}  // namespace features

}  // namespace debounce
