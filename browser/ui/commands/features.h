// Features of the system's commands (keyboard shortcuts).

#ifndef BROWSER_UI_COMMANDS_FEATURES_H_
#define BROWSER_UI_COMMANDS_FEATURES_H_

#include "base/feature_list.h"

namespace commands::features {

// The user's own keyboard shortcuts, kept by the accelerator service.
BASE_DECLARE_FEATURE(kPelvaCommands);

}  // namespace commands::features

#endif  // BROWSER_UI_COMMANDS_FEATURES_H_
