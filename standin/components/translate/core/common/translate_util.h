// Endpoints of page translation: the translate world's security origin and
// the translate service's element script. Both hosts are build settings.
//
//   GURL origin = translate::GetTranslateSecurityOrigin();
//
// Threading: any thread.

#ifndef COMPONENTS_TRANSLATE_CORE_COMMON_TRANSLATE_UTIL_H_
#define COMPONENTS_TRANSLATE_CORE_COMMON_TRANSLATE_UTIL_H_

#include "base/feature_list.h"
#include "url/gurl.h"

namespace translate {

// The translate bubble's options menu offers the language settings.
BASE_DECLARE_FEATURE(kTranslateOpenSettings);

// The "translate-security-origin" switch's value when it is a valid URL,
// else the default origin.
GURL GetTranslateSecurityOrigin();

// The default translate element script URL (path "/translate_a/element.js").
GURL GetDefaultTranslateScriptURL();

}  // namespace translate

#endif  // COMPONENTS_TRANSLATE_CORE_COMMON_TRANSLATE_UTIL_H_
