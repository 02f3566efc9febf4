/*
 * Defines the feature switch declared in the header, enabled by default.
 */
#include "browser/ui/commands/features.h"

namespace commands::features {

BASE_FEATURE(kPelvaCommands, "PelvaCommands", base::FEATURE_ENABLED_BY_DEFAULT);

}  // namespace commands::features
