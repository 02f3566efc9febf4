#ifndef STANDIN_CHROME_COMMON_CHROME_SWITCHES_H_
#define STANDIN_CHROME_COMMON_CHROME_SWITCHES_H_

namespace switches {

inline constexpr char kDisableDomainReliability[] =
    "disable-domain-reliability";
inline constexpr char kHeadless[] = "headless";
inline constexpr char kUserDataDir[] = "user-data-dir";

}  // namespace switches

#endif  // STANDIN_CHROME_COMMON_CHROME_SWITCHES_H_
