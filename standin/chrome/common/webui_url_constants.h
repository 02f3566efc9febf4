// Addresses of the platform's internal pages.

#ifndef STANDIN_CHROME_COMMON_WEBUI_URL_CONSTANTS_H_
#define STANDIN_CHROME_COMMON_WEBUI_URL_CONSTANTS_H_

namespace chrome {

inline constexpr char kChromeUINewTabHost[] = "newtab";
inline constexpr char kChromeUINewTabURL[] = "chrome://newtab/";
inline constexpr char kChromeUISettingsURL[] = "chrome://settings/";
inline constexpr char kChromeUIWelcomeHost[] = "welcome";
inline constexpr char kChromeUIWelcomeURL[] = "chrome://welcome/";
// Settings sub-pages.
inline constexpr char kSyncSetupSubPage[] = "syncSetup";
inline constexpr char kImportDataSubPage[] = "importData";

}  // namespace chrome

#endif  // STANDIN_CHROME_COMMON_WEBUI_URL_CONSTANTS_H_
