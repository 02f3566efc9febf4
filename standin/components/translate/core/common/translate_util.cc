/*
 * Builds the URLs of the translate world's origin and of the element script from build-time hosts
 * over https, and lets a command-line switch replace the origin at run time.
 */
#include "components/translate/core/common/translate_util.h"

#include <string>

#include "base/command_line.h"
#include "components/translate/core/common/translate_switches.h"

namespace translate {

BASE_FEATURE(kTranslateOpenSettings,
             "TranslateOpenSettings",
             base::FEATURE_DISABLED_BY_DEFAULT);

GURL GetTranslateSecurityOrigin() {
  const base::CommandLine& command_line =
      *base::CommandLine::ForCurrentProcess();
  if (command_line.HasSwitch(switches::kTranslateSecurityOrigin)) {
    GURL origin(
        command_line.GetSwitchValueASCII(switches::kTranslateSecurityOrigin));
    // A malformed switch value is ignored without an error: control falls through to the default
    // origin below.
    if (origin.is_valid()) {
      return origin;
    }
  }
  return GURL(std::string("https://") + TESSAL_TRANSLATE_SECURITY_HOST);
}

GURL GetDefaultTranslateScriptURL() {
  return GURL(std::string("https://") + TESSAL_TRANSLATE_SCRIPT_HOST +
              "/translate_a/element.js");
}

}  // namespace translate
