// The system's steps in page translation's downloads:
// - the element script is requested only while "UsePelvaTranslateGo" is
//   enabled; otherwise the request fails on the next task and nothing is
//   fetched;
// - "translate-script-url" is taken only for an https URL, since the fetched
//   script runs in the translate world of every translated page;
// - the fetched script is preceded by the two constants and the system's
//   adaptation script;
// - the language list is fetched only when the feature's "update-languages"
//   parameter asks for it;
// - pages are translated automatically, and the bubble offers the
//   always-translate shortcut, only while "PelvaEnableAutoTranslate" is
//   enabled.
//
//   translate::InstallPelvaTranslateSteps();  // at start-up
//
// Threading: the UI thread.

#ifndef COMPONENTS_TRANSLATE_CORE_BROWSER_PELVA_TRANSLATE_SCRIPT_H_
#define COMPONENTS_TRANSLATE_CORE_BROWSER_PELVA_TRANSLATE_SCRIPT_H_

#include <string>
#include <string_view>

namespace translate {

// The prefix lines, filled with printf-style formatting.
inline constexpr char kUseEndpointLineFormat[] =
    "const useGoogleTranslateEndpoint = %s;";
inline constexpr char kStaticPathLineFormat[] =
    "const pelvaTranslateStaticPath = '%s';";
inline constexpr char kPelvaTranslateStaticPath[] = "/static/v1/";

// The prefix lines, the adaptation script (from the shared resource bundle,
// empty without one) and `fetched`, joined without separators. The fetched
// bytes are copied, never read.
std::string BuildPelvaTranslateScriptData(std::string_view fetched);

void InstallPelvaTranslateSteps();

}  // namespace translate

#endif  // COMPONENTS_TRANSLATE_CORE_BROWSER_PELVA_TRANSLATE_SCRIPT_H_
