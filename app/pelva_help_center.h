// The maker's help centre: its base address is a setting of the build
// (TESSAL_HELP_SITE_URL); the pages under it and their anchors are fixed.
#ifndef APP_PELVA_HELP_CENTER_H_
#define APP_PELVA_HELP_CENTER_H_

namespace pelva {

inline constexpr char kHelpCenterURL[] = TESSAL_HELP_SITE_URL "/ayuda/";
inline constexpr char kSyncHelpURL[] = TESSAL_HELP_SITE_URL "/ayuda/sincronizar";

// Anchors of the help centre's sections.
inline constexpr char kPrivacyHelpAnchor[] = "#privacidad";
inline constexpr char kImportHelpAnchor[] = "#importar";
inline constexpr char kReportProblemHelpAnchor[] = "#informar";

}  // namespace pelva

#endif  // APP_PELVA_HELP_CENTER_H_
