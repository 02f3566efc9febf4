// Command-line switches of page translation.

#ifndef COMPONENTS_TRANSLATE_CORE_COMMON_TRANSLATE_SWITCHES_H_
#define COMPONENTS_TRANSLATE_CORE_COMMON_TRANSLATE_SWITCHES_H_

namespace translate::switches {

// An absolute URL in place of the default translate element script URL.
inline constexpr char kTranslateScriptURL[] = "translate-script-url";
// The origin of the translate world in place of the default.
inline constexpr char kTranslateSecurityOrigin[] = "translate-security-origin";

}  // namespace translate::switches

#endif  // COMPONENTS_TRANSLATE_CORE_COMMON_TRANSLATE_SWITCHES_H_
