#ifndef STANDIN_CHROME_COMMON_CHROME_SWITCHES_H_
#define STANDIN_CHROME_COMMON_CHROME_SWITCHES_H_

namespace switches {

inline constexpr char kDisableDomainReliability[] =
    "disable-domain-reliability";
inline constexpr char kHeadless[] = "headless";
inline constexpr char kUserDataDir[] = "user-data-dir";
// Treat the run as the first, or as not the first, whatever the sentinel.
inline constexpr char kForceFirstRun[] = "force-first-run";
inline constexpr char kNoFirstRun[] = "no-first-run";

// The browser runs as a single app: its windows take only the commands
// that app mode allows.
inline constexpr char kForceAppMode[] = "force-app-mode";

}  // namespace switches

#endif  // STANDIN_CHROME_COMMON_CHROME_SWITCHES_H_
